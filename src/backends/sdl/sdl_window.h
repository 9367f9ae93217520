#pragma once
#include "engine/runtime.h"

struct SDL_Window;
class SdlRenderer;

// The desktop window: titled "Vivakor", first sized to fit the monitor's height with the
// logical screen's aspect, resizable, HiDPI-aware. It also turns SDL's events into the
// runtime's input frames.
class SdlWindow {
 public:
  SdlWindow(float logicalW, float logicalH);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool ok() const { return window_ != nullptr; }
  SDL_Window* sdl() const { return window_; }

  // This frame's input in screen-space logical units of `renderer`'s letterbox: left button =
  // touch 0, right button release, Escape/Backspace = back, window close = quit. A press and
  // release that arrive in the same frame are reported over two frames, so the press is seen.
  InputFrame pump(const SdlRenderer& renderer);

 private:
  void setPosition(const SdlRenderer& renderer, int x, int y);
  SDL_Window* window_ = nullptr;
  bool video_ = false;
  bool down_ = false;
  bool releasePending_ = false;
  float x_ = 0, y_ = 0;
};
