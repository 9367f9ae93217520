#pragma once
#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

#include "app/tour_script.h"
#include "backends/headless/headless_driver.h"
#include "backends/headless/recording_renderer.h"
#include "core/app.h"

// Plays a tour on a started app. Exit code: 0 when every expectation held, 1 when one failed,
// 2 when the script could not be run.
class TourRunner {
 public:
  using ShotFn = std::function<bool(const RecordingRenderer&, const std::filesystem::path&)>;

  TourRunner(App& app, RecordingRenderer& recorder, ShotFn shot, std::filesystem::path shotsDir, std::ostream& out);
  int run(std::string_view script);

 private:
  bool execute(const TourCommand& c);  // false stops the run
  std::optional<ScreenId> resolveRoom(const std::string& word) const;

  App& app_;
  HeadlessDriver driver_;
  RecordingRenderer& recorder_;
  ShotFn shot_;
  std::filesystem::path shotsDir_;
  std::ostream& out_;
  int failures_ = 0;
  bool stopped_ = false;
};
