#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/app.h"
#include "core/app_object.h"
#include "core/screen_table.h"
#include "harness.h"
#include "platform/secure_map_file.h"

// A started app (start-up screens run, so the stores and the body files are in place), in
// `language`, on `platform`, optionally with the build settings of `settingsFile`.
inline TestOptions debugOptions(std::string language = "en", PlatformKind platform = PlatformKind::Desktop,
                                std::filesystem::path settingsFile = {}) {
  TestOptions o;
  o.language = std::move(language);
  o.platform = platform;
  o.settingsFile = std::move(settingsFile);
  return o;
}

// A screen of the test's own, built by the test: rows placed by hand run their routines on it.
class ProvaScreen final : public Controller {
 public:
  std::function<void(ProvaScreen&)> build;
  void create() override {
    if (build) build(*this);
  }
};

inline constexpr ScreenId kProvaRoom = 991;

// Adds the test screen to `o`; go to it with openRoom(t, kProvaRoom).
inline TestOptions withProvaScreen(TestOptions o, std::function<void(ProvaScreen&)> build) {
  o.registerExtra = [build](App& app) {
    app.runtime().registerClass("OBJ_DEBUG_PROVA", [build] {
      auto p = std::make_unique<ProvaScreen>();
      p->build = build;
      return p;
    });
    app.runtime().registerRoom(RoomInfo{kProvaRoom, "ROOM_DEBUG_PROVA", "OBJ_DEBUG_PROVA", 0, 0, kWhite});
  };
  return o;
}

// Opens `room` directly, as a debug row does, and lets it build.
inline void openRoom(TestApp& t, ScreenId room, int frames = 2) {
  t.rt().gotoRoom(room);
  t.frames(frames);
}

// A copy of the shipped build settings with one line replaced, written next to the test's
// temporary files; the app reads it once, at launch.
inline std::filesystem::path settingsWith(std::string_view name, std::string_view from, std::string_view to) {
  std::ifstream in(TestApp::shippedData() / "settings.ini");
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  const auto at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  auto file = std::filesystem::temp_directory_path() /
              ("vivakor-debug-" + std::string(name) + "-" + std::to_string(::getpid()) + ".ini");
  std::ofstream(file) << s;
  return file;
}

inline std::string fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline ValueMap mapOnDisk(TestApp& t, std::string_view name) {
  RecordingDiagnostics diag;
  auto m = secure_map::load(t.saveDir() / name, diag);
  return m ? *m : ValueMap{};
}
