// The least a window build can do: open the app's window the way the app does, present one
// cleared frame and quit. The start-up benchmark times it beside the app in the same run.
//   min_sdl [FRAMES]: with a count, presents that many frames of seven primitives each (a fill,
//   rectangles, lines and a translucent band), the floor the app's memory is measured against.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void drawFrame(SDL_Renderer* r, int n) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 240, 240, 240, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawColor(r, 60, 160, 90, 255);
  const SDL_Rect bar{0, 0, 576, 80}, card{40, 120 + n % 50, 496, 200}, key{40, 360, 200, 200};
  SDL_RenderFillRect(r, &bar);
  SDL_RenderFillRect(r, &card);
  SDL_RenderDrawRect(r, &key);
  SDL_RenderDrawLine(r, 0, 600, 576, 620);
  SDL_RenderDrawLine(r, 0, 640, 576, 660);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 100);
  const SDL_Rect band{0, 900, 576, 124};
  SDL_RenderFillRect(r, &band);
  SDL_RenderPresent(r);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "min_sdl: no video: %s\n", SDL_GetError());
    return 1;
  }
  // Same size rule and flags as the app's window: the 576 x 1024 screen as tall as the monitor lets it be.
  int h = 1024;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) h = usable.h * 92 / 100;
  h = std::max(h, 200);
  const int w = std::max(1, static_cast<int>(std::lround(h * 576.0 / 1024.0)));
  SDL_Window* window = SDL_CreateWindow("Vivakor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "min_sdl: no window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "min_sdl: no renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  if (frames == 0) {
    SDL_SetRenderDrawColor(renderer, 240, 240, 240, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  for (int i = 0; i < frames; ++i) {
    while (SDL_PollEvent(&e)) {
    }
    drawFrame(renderer, i);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
