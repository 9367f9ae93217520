/*
 * Opens the desktop window through SDL and drains its event queue into one InputFrame per pump()
 * call. The constructor records how far it got, so the destructor undoes just the steps that
 * succeeded. Pointer position and button state live in members and carry over from one pump to the
 * next, which lets a release be held back until the following call.
 */
#include "backends/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backends/sdl/sdl_renderer.h"

SdlWindow::SdlWindow(float logicalW, float logicalH) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "vivakor: no video: %s\n", SDL_GetError());
    return;
  }
  video_ = true;
  // The phone's whole screen, as tall as the monitor lets a window be.
  int h = 1024;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) h = usable.h * 92 / 100;
  h = std::max(h, 200);
  // With 1000 usable points and a 450 by 800 logical screen, h is 920 and w is 517.5, rounded to
  // 518.
  int w = std::max(1, static_cast<int>(std::lround(h * logicalW / logicalH)));
  window_ = SDL_CreateWindow("Vivakor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) std::fprintf(stderr, "vivakor: no window: %s\n", SDL_GetError());
}

SdlWindow::~SdlWindow() {
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Mouse events come in window points; the letterbox is in drawable pixels (HiDPI).
void SdlWindow::setPosition(const SdlRenderer& renderer, int x, int y) {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetWindowSizeInPixels(window_, &dw, &dh);
  // A window 500 points wide over 1000 pixels gives 2, so x = 100 becomes pixel 200. A zero size
  // falls back to 1 and avoids the division.
  float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
  float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1;
  x_ = renderer.letterbox().toLogicalX(static_cast<float>(x) * sx);
  y_ = renderer.letterbox().toLogicalY(static_cast<float>(y) * sy);
}

InputFrame SdlWindow::pump(const SdlRenderer& renderer) {
  InputFrame in;
  // Runs before the queue is read, so down_ is clear again and a new press in this batch is
  // accepted.
  if (releasePending_) {
    in.released = true;
    down_ = false;
    releasePending_ = false;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        in.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) in.quit = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !down_) {
          setPosition(renderer, e.button.x, e.button.y);
          down_ = true;
          in.pressed = true;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        setPosition(renderer, e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_LEFT && down_) {
          // down_ stays true here, so this frame reports the press as held.
          if (in.pressed)
            releasePending_ = true;
          else {
            in.released = true;
            down_ = false;
          }
        } else if (e.button.button == SDL_BUTTON_RIGHT) {
          in.rightReleased = true;
        }
        break;
      case SDL_MOUSEMOTION:
        // Hovering does not move the point, and motion after a held-back release does not drag it
        // from where the button rose.
        if (down_ && !releasePending_) setPosition(renderer, e.motion.x, e.motion.y);
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                              e.key.keysym.sym == SDLK_AC_BACK))
          in.backPressed = true;
        break;
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
            e.key.keysym.sym == SDLK_AC_BACK)
          in.backReleased = true;
        break;
      default:
        break;
    }
  }
  in.down = down_;
  in.x = x_;
  in.y = y_;
  return in;
}
