#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/app.h"
#include "kit/prompt_card.h"
#include "core/screen_table.h"
#include "harness.h"

// An app started through its start-up screens to its first visible screen, in `language`.
inline TestOptions servicesOptions(std::string language = "en", PlatformKind platform = PlatformKind::Desktop) {
  TestOptions o;
  o.language = std::move(language);
  o.platform = platform;
  return o;
}

// A copy of the shipped build settings with whole lines replaced (a line "key = value" by
// another), written next to the test's temporary files; the app reads it once, at launch.
inline std::filesystem::path settingsWith(std::string_view name,
                                          const std::vector<std::pair<std::string, std::string>>& lines) {
  std::ifstream in(TestApp::shippedData() / "settings.ini");
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  for (const auto& [from, to] : lines) {
    const auto at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
  }
  auto file = std::filesystem::temp_directory_path() /
              ("vivakor-services-" + std::string(name) + "-" + std::to_string(::getpid()) + ".ini");
  std::ofstream(file) << s;
  return file;
}

// Opens `room` directly, as a debug row does, and lets it build.
inline void openRoom(TestApp& t, ScreenId room) {
  t.rt().gotoRoom(room);
  t.frames(2);
}

// Runs `frames` frames one by one, stopping once the screen is no longer `room`; the number run.
inline int framesWhileOn(TestApp& t, ScreenId room, int frames) {
  int n = 0;
  while (n < frames && t.room() == room) {
    t.frames(1);
    ++n;
  }
  return n;
}

// The actions of the analytics events sent so far.
inline std::vector<std::string> eventActions(TestApp& t) {
  std::vector<std::string> out;
  for (const auto& r : t.fakes().analytics->records)
    if (r.kind == "event") out.push_back(r.action);
  return out;
}

inline std::vector<std::string> openedLinks(TestApp& t) {
  std::vector<std::string> out;
  for (const auto& o : t.fakes().urls->opened) out.push_back(o.url);
  return out;
}

// The middle of a prompt card's first or second button, in screen space.
inline void tapCardButton(TestApp& t, const PromptCard& c, PromptCard::Button b) {
  const float x = c.X + c.W / 2;
  const float y = b == PromptCard::kFirst ? (c.firstTop + c.firstBottom) / 2 : (c.secondTop + c.secondBottom) / 2;
  t.tap(x, y);
}
