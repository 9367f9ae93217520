#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "backends/headless/recording_renderer.h"
#include "backends/sdl/sdl_renderer.h"
#include "engine/runtime.h"

// Screenshots of headless runs: the recorded frame replayed on an offscreen renderer of the
// camera's size, written as a PNG. Copies share one renderer (it fits a std::function).
class OffscreenShots {
 public:
  // `view` tells the current camera (the logical screen); without it 576 x 1024.
  explicit OffscreenShots(const AssetRegistry& assets, std::function<Camera()> view = {})
      : assets_(&assets), view_(std::move(view)) {}
  bool operator()(const RecordingRenderer& frame, const std::filesystem::path& file);

 private:
  const AssetRegistry* assets_;
  std::function<Camera()> view_;
  std::shared_ptr<SdlRenderer> renderer_;
};
