#include "backends/sdl/sdl_loop.h"

#include <SDL.h>

int runSdlWindow(FrameClient& app, SdlWindow& window, SdlRenderer& renderer, long maxFrames) {
  constexpr Uint64 kFrameMs = 1000 / 30;  // the app counts in frames of a 30 fps clock
  Runtime& rt = app.runtime();
  Uint64 next = SDL_GetTicks64();
  while (!app.ended()) {
    const Camera& cam = rt.camera();
    if (cam.width != renderer.letterbox().logicalW || cam.height != renderer.letterbox().logicalH)
      renderer.setLogicalSize(cam.width, cam.height);
    InputFrame in = window.pump(renderer);
    if (in.quit) break;
    rt.setDisplayScale(renderer.pixelsPerUnit());
    renderer.setInstanceCount(rt.instanceCount());
    app.frame(in);
    if (maxFrames > 0 && rt.frameCount() >= maxFrames) break;
    next += kFrameMs;
    Uint64 now = SDL_GetTicks64();
    if (next > now)
      SDL_Delay(static_cast<Uint32>(next - now));
    else
      next = now;  // fell behind: do not try to catch up with a burst of frames
  }
  return 0;
}
