#pragma once
// The settings-style screens driven as a user meets them: the gear of a main screen, rows tapped
// where they are drawn, the list scrolled with the finger.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/app.h"
#include "core/screen_table.h"
#include "harness.h"
#include "kit/list_rows.h"
#include "kit/navigation.h"
#include "services/services_support.h"  // settingsWith

namespace settings_test {

inline TestOptions on(PlatformKind platform = PlatformKind::Desktop, std::string language = "en") {
  TestOptions o;
  o.platform = platform;
  o.language = std::move(language);
  return o;
}

// A main screen (home unless told), then the gear at the top right, through the overlay transition.
inline void openSettingsFromHome(TestApp& t, ScreenId main = ROOM_MAIN_HOME) {
  if (t.room() != main) {
    t.rt().gotoRoom(main);
    ASSERT_TRUE(t.runUntilRoom(main, 5));
    t.frames(3);
  }
  t.tap(static_cast<float>(t.g().Larghezza) - 20, 40);
  ASSERT_TRUE(t.runUntilRoom(ROOM_SETTING, 60)) << "on " << t.roomName();
  t.frames(3);
}

// The rows and titles of the list, top to bottom.
struct ListEntry {
  std::string text;
  float y;
  double height;
  bool title;
};
inline std::vector<ListEntry> listed(TestApp& t) {
  std::vector<ListEntry> out;
  for (Instance* i : t.rt().instances("OBJ_ITEM_SETTING")) {
    auto* r = static_cast<OBJ_ITEM_SETTING*>(i);
    out.push_back({r->TestoItem, r->y, r->height(), false});
  }
  for (Instance* i : t.rt().instances("OBJ_ITEM_TITOLO_SOCIAL")) {
    auto* r = static_cast<OBJ_ITEM_TITOLO_SOCIAL*>(i);
    out.push_back({r->TestoTitolo, r->y, r->AltezzaPlacca, true});
  }
  std::sort(out.begin(), out.end(), [](const ListEntry& a, const ListEntry& b) { return a.y < b.y; });
  return out;
}
inline std::vector<std::string> labels(TestApp& t) {
  std::vector<std::string> out;
  for (const auto& e : listed(t)) out.push_back(e.text);
  return out;
}

inline OBJ_ITEM_SETTING* row(TestApp& t, std::string_view text) {
  for (Instance* i : t.rt().instances("OBJ_ITEM_SETTING")) {
    auto* r = static_cast<OBJ_ITEM_SETTING*>(i);
    if (r->TestoItem == text) return r;
  }
  return nullptr;
}

// Scrolls the list (finger drags) until `text`'s row lies inside the band between the top
// strip and the bottom band, then taps its middle and lets its routine run.
inline void tapRow(TestApp& t, std::string_view text) {
  OBJ_ITEM_SETTING* r = row(t, text);
  ASSERT_NE(r, nullptr) << text;
  const float a = static_cast<float>(t.g().Altezza);
  for (int i = 0; i < 20; ++i) {
    const float mid = r->y + static_cast<float>(r->height()) / 2 - t.rt().camera().y;
    if (mid > 120 && mid < a - 170) break;
    const float dy = mid > a - 170 ? -300 : 300;
    t.drag(288, 500, 288, 500 + dy, 10);
    t.frames(40);  // the momentum runs out
    r = row(t, text);
    ASSERT_NE(r, nullptr);
  }
  const float mid = r->y + static_cast<float>(r->height()) / 2 - t.rt().camera().y;
  t.tap(r->x + 100, mid);
  t.frames(4);
}

// The CLOSE button of the overlay lists, in screen space.
inline void tapClose(TestApp& t) {
  t.tap(static_cast<float>(t.g().Larghezza / 2), static_cast<float>(t.g().Altezza) - 90);
}

}  // namespace settings_test
