#pragma once
#include <filesystem>
#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // Why the text call `d` of the last frame cannot be tapped (off the screen, under a bar drawn
  // over it in the screen-space layer); empty when it can.
  std::string hiddenWhy(const DrawCall& d) const;
  std::vector<std::string> newFaults();  // fault lines of the diagnostics since the last call

  App& app_;
  HeadlessDriver driver_;
  RecordingRenderer& recorder_;
  ShotFn shot_;
  std::filesystem::path shotsDir_;
  std::ostream& out_;
  int failures_ = 0;
  bool stopped_ = false;
  std::size_t faultsSeen_ = 0;
  // Sound checks look at the audio calls from soundMark_ on; a run of checks shares one window.
  std::size_t soundMark_ = 0;
  std::optional<std::size_t> nextSoundMark_;
};
