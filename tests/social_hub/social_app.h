#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_object.h"
#include "core/screen_table.h"
#include "harness.h"
#include "kit/list_rows.h"

// Notes every screen built, even one that moves on while it is built.
class BuiltRooms final : public AppObject {
 public:
  static constexpr const char* kName = "BuiltRooms";
  void create() override { persistence = Persistence::Always; }
  void roomStart() override { rooms.push_back(runtime().currentRoom()); }
  std::vector<ScreenId> rooms;
};

// The app started from a save folder past the welcome screen, on home (or still in start-up). `before` runs before the
// app starts (seeds the save folder).
inline std::unique_ptr<TestApp> startOnHome(TestOptions o = {}, std::function<void(TestApp&)> before = {},
                                            bool toHome = true) {
  o.start = false;
  auto t = std::make_unique<TestApp>(std::move(o));
  t->writeIni("Data_1.ini", "InfoBase", "Benvenuto", "2");
  if (before) before(*t);
  t->rt().create<BuiltRooms>();
  t->app().start();
  if (!toHome) return t;
  EXPECT_TRUE(t->startUp());
  EXPECT_EQ(t->room(), ROOM_MAIN_HOME);
  return t;
}

// A session of this run with a stored profile, as after a login.
inline void loggedIn(TestApp& t, std::string id = "100") {
  t.g().Auth = 1;
  t.g().FACEBOOK_id = std::move(id);
}

// The side menu's SOCIAL entry (desktop layout).
inline void tapSocialEntry(TestApp& t) { t.tap(510, 416); }

template <class T>
std::vector<T*> all(TestApp& t) {
  std::vector<T*> out;
  for (Instance* i : t.rt().instances())
    if (auto* c = dynamic_cast<T*>(i)) out.push_back(c);
  return out;
}

inline OBJ_ITEM_SOCIAL* rowNamed(TestApp& t, std::string_view text) {
  for (auto* r : all<OBJ_ITEM_SOCIAL>(t))
    if (r->TestoItem == text) return r;
  return nullptr;
}

// Opens the hub on its second visit (the first visit already shown).
inline void openHub(TestApp& t) {
  t.g().PrimoSocialFit = 0;
  tapSocialEntry(t);
  ASSERT_TRUE(t.runUntilRoom(ROOM_MAIN_SOCIAL, 40));
  t.frames(2);
}

// A settings file like the shipped one with `key` of [section] set to `value`.
inline std::filesystem::path settingsWith(const std::filesystem::path& dir, std::string_view section,
                                          std::string_view key, std::string_view value) {
  std::ifstream in(TestApp::shippedData() / "settings.ini");
  std::filesystem::create_directories(dir);
  const auto out = dir / "settings.ini";
  std::ofstream os(out);
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') current = line.substr(1, line.find(']') - 1);
    if (current == section && line.rfind(std::string(key) + " ", 0) == 0) line = std::string(key) + " = " + std::string(value);
    os << line << "\n";
  }
  return out;
}

// The same with `key` of [section] emptied.
inline std::filesystem::path settingsWithout(const std::filesystem::path& dir, std::string_view section,
                                             std::string_view key) {
  return settingsWith(dir, section, key, "");
}
