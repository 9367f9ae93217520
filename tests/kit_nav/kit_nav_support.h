#pragma once
// Test screens for the navigation kit: a screen is a number, a name and a build function run by
// its controller's create handler; optional step and release hooks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app_object.h"
#include "core/screen_table.h"
#include "kit/register_kit.h"
#include "kit/test/list_test_screens.h"
#include "harness.h"

struct TestScreen final : AppObject {
  std::function<void(TestScreen&)> onCreate, onStep;
  std::function<void(TestScreen&, float, float)> onRelease;
  void create() override {
    if (onCreate) onCreate(*this);
  }
  void step() override {
    if (onStep) onStep(*this);
  }
  void globalRelease(float x, float y) override {
    if (onRelease) onRelease(*this, x, y);
  }
};

struct ScreenDef {
  ScreenId number;
  std::string name;
  std::function<void(TestScreen&)> onCreate;
  std::function<void(TestScreen&)> onStep = nullptr;
  std::function<void(TestScreen&, float, float)> onRelease = nullptr;
};

// Registers `def` as a room whose controller class is named after it; a def numbered like a room
// of the app replaces that room's controller.
inline void addScreen(App& app, const ScreenDef& def, const std::string& controller = "") {
  std::string cls = controller.empty() ? "OBJ_" + def.name : controller;
  app.runtime().registerClass(cls, [def] {
    auto s = std::make_unique<TestScreen>();
    s->onCreate = def.onCreate;
    s->onStep = def.onStep;
    s->onRelease = def.onRelease;
    return s;
  });
  if (!app.runtime().room(def.number) || controller.empty())
    app.runtime().registerRoom(RoomInfo{def.number, def.name, cls, 0, 0, kWhite});
}

// An app with only the navigation kit (and its test list) plus `screens`, started on `first`.
inline TestOptions kitOptions(ScreenId first, std::vector<ScreenDef> screens = {},
                              std::function<void(App&)> more = nullptr) {
  TestOptions o;
  o.registerApp = false;
  o.firstRoom = first;
  o.registerExtra = [screens, more](App& app) {
    registerScreenTable(app);
    registerKit(app);
    registerKitTestScreens(app);
    for (const auto& s : screens) addScreen(app, s);
    if (more) more(app);
  };
  return o;
}
