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

#include "core/app.h"
#include "core/app_object.h"
#include "core/screen_table.h"
#include "harness.h"
#include "settings_screens/settings_support.h"  // openRoom, settingsWith, the list helpers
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
