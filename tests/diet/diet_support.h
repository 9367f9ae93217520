#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "body_profile.h"
#include "services/body_services.h"
#include "core/screen_table.h"
#include "harness.h"

// An app started up to its first screen in `lingua`, on the shipped data.
inline std::unique_ptr<TestApp> dietApp(const std::string& lingua = "en", TestOptions o = {}) {
  o.language = lingua;
  auto t = std::make_unique<TestApp>(o);
  t->startUp();
  t->g().GlobalLingua = lingua;
  return t;
}

inline void setProfile(TestApp& t, const ValueMap& changes) { ASSERT_TRUE(body::changeProfile(t.app(), changes)); }

// Enters a screen as the diet entries do: its height set first (1030 for the hub), then opened.
inline void enter(TestApp& t, ScreenId room, int height, int settle = 10) {
  t.rt().setRoomSize(room, t.rt().roomWidth(room), height);
  t.rt().gotoRoom(room);
  t.frames(settle);
}
inline void enterHub(TestApp& t, int settle = 10) { enter(t, ROOM_DIETA_PERSONALIZZATA_SETTIMANA, 1030, settle); }

// Scrolls so that content y `contentY` shows at screen y 500 (within the page), then taps there.
inline void tapContent(TestApp& t, float x, float contentY) {
  const float maxY = std::max(0.0f, static_cast<float>(t.rt().roomHeight()) - t.rt().camera().height);
  const float cam = std::clamp(contentY - 500, 0.0f, maxY);
  t.rt().camera().y = cam;
  t.tap(x, contentY - cam);
}

template <class T>
std::vector<T*> all(TestApp& t) {
  std::vector<T*> out;
  for (Instance* i : t.rt().instances(T::kName)) out.push_back(static_cast<T*>(i));
  return out;
}

// Screen views sent so far for `room` (phones send one per build).
inline int screenViews(TestApp& t, const std::string& room) {
  int n = 0;
  for (const auto& r : t.fakes().analytics->records)
    if (r.kind == "screen" && r.category == room) ++n;
  return n;
}

// The text drawn exactly as `text`, or null.
inline const DrawCall* exactText(TestApp& t, std::string_view text) {
  for (const DrawCall* c : t.renderer().texts())
    if (c->name == text) return c;
  return nullptr;
}
