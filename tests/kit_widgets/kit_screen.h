#pragma once
#include <functional>
#include <memory>

#include "core/app_object.h"
#include "harness.h"

// A test screen whose build is given by the test, so each test lays out just the widgets it
// looks at. Registered as room `number` (by default one the app does not use).
class KitScreen final : public Controller {
 public:
  std::function<void(KitScreen&)> build;
  std::function<void(KitScreen&, Renderer&)> paint;
  void create() override {
    if (build) build(*this);
  }
  void draw(Renderer& r) override {
    if (paint) paint(*this, r);
  }
};

inline constexpr ScreenId kKitRoom = 990;

inline TestOptions kitScreen(std::function<void(KitScreen&)> build, ScreenId number = kKitRoom,
                             std::function<void(App&)> extra = {}) {
  TestOptions o;
  o.firstRoom = number;
  o.registerExtra = [build, number, extra](App& app) {
    app.runtime().registerClass("OBJ_KIT_PROVA", [build] {
      auto p = std::make_unique<KitScreen>();
      p->build = build;
      return p;
    });
    const RoomInfo* known = app.runtime().room(number);
    app.runtime().registerRoom(RoomInfo{number, known ? known->name : "ROOM_KIT_PROVA", "OBJ_KIT_PROVA", 0, 0, kWhite});
    if (extra) extra(app);
  };
  return o;
}

// Draw calls of the last frame that match.
inline std::vector<const DrawCall*> calls(TestApp& t, std::function<bool(const DrawCall&)> pred) {
  std::vector<const DrawCall*> out;
  for (const DrawCall& c : t.renderer().lastFrame())
    if (pred(c)) out.push_back(&c);
  return out;
}

inline std::vector<const DrawCall*> rectsOf(TestApp& t, Color c) {
  return calls(t, [c](const DrawCall& d) { return d.kind == DrawCall::Kind::Rect && d.color == c; });
}
