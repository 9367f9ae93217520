#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/app.h"
#include "core/app_object.h"
#include "core/screen_table.h"
#include "harness.h"
#include "platform/ini_file.h"
#include "platform/secure_map_file.h"

// Lives through every screen change and notes each screen built, even one that moves on in
// its own create handler and so never shows a frame.
class RoomLog final : public AppObject {
 public:
  static constexpr const char* kName = "RoomLog";
  void create() override { persistence = Persistence::Always; }
  void roomStart() override { rooms.push_back(runtime().currentRoom()); }
  std::vector<ScreenId> rooms;
};

// Options for a start-up test: the app starts in screen 0 on the given platform.
inline TestOptions startupOptions(PlatformKind platform = PlatformKind::Desktop, bool online = true,
                                  std::string language = "en") {
  TestOptions o;
  o.platform = platform;
  o.online = online;
  o.language = std::move(language);
  o.registerExtra = [](App& app) {
    if (!app.runtime().room(ROOM_INI)) registerScreenTable(app);
    app.runtime().create<RoomLog>();
  };
  return o;
}

// Writes an INI key into a save folder before the app starts.
inline void seedIni(const std::filesystem::path& dir, std::string_view file, std::string_view section,
                    std::string_view key, std::string_view value) {
  std::filesystem::create_directories(dir);
  RecordingDiagnostics diag;
  IniFile f(diag);
  f.open(dir / file);
  f.writeText(section, key, value);
  f.close();
}

inline ValueMap loadSavedMap(const std::filesystem::path& file) {
  RecordingDiagnostics diag;
  auto m = secure_map::load(file, diag);
  return m ? *m : ValueMap{};
}

// A save folder that outlives several apps of one test, removed at the end.
struct SaveFolder {
  std::filesystem::path path;
  explicit SaveFolder(const std::string& name) {
    path = std::filesystem::temp_directory_path() / ("vivakor-startup-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~SaveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
