#pragma once
#include <filesystem>
#include <memory>

#include "backends/headless/recording_renderer.h"
#include "backends/sdl/sdl_renderer.h"
#include "engine/runtime.h"

// Screenshots of headless runs: the recorded frame replayed on an offscreen renderer of the
// camera's size, written as a PNG. Copies share one renderer (it fits a std::function).
class OffscreenShots {
 public:
  // `camera` is the runtime's live camera (the logical screen), read at every shot.
  OffscreenShots(const AssetRegistry& assets, const Camera& camera) : assets_(&assets), camera_(&camera) {}
  bool operator()(const RecordingRenderer& frame, const std::filesystem::path& file);

 private:
  const AssetRegistry* assets_;
  const Camera* camera_;
  std::shared_ptr<SdlRenderer> renderer_;
};
