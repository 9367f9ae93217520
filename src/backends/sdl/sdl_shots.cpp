/*
 * Replays a recorded frame on an offscreen renderer, kept between shots and replaced when the
 * camera's size no longer matches its letterbox.
 */
#include "backends/sdl/sdl_shots.h"

bool OffscreenShots::operator()(const RecordingRenderer& frame, const std::filesystem::path& file) {
  const Camera& cam = *camera_;
  if (!renderer_ || renderer_->letterbox().logicalW != cam.width ||
      renderer_->letterbox().logicalH != cam.height)
    renderer_ = SdlRenderer::offscreen(*assets_, cam.width, cam.height);
  if (!renderer_->ok()) return false;
  frame.replay(*renderer_);
  return renderer_->savePng(file);
}
