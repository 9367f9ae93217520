/*
 * Lets engine tests script objects by class and event name and read back what happened. World
 * registers Probe classes and rooms, and passes input to the runtime one frame at a time. Each
 * Probe callback writes a line to the World's log and then runs the hook stored for that class and
 * event; the probe finds its World through the runtime's user data. Drawing ends up in DrawLog, so
 * a test can check events and draw calls separately. Classes and rooms have to be registered
 * before rt.start.
 */
#pragma once
// A runtime with scriptable probe objects and a renderer that keeps the order of draw calls.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime.h"

// Keeps every draw call of the last frame: what was drawn and with which origin.
class DrawLog final : public Renderer {
 public:
  // Only sprites and texts are recorded. A sprite is named with its frame, such as "pic#1", and a
  // text by its content.
  struct Call {
    std::string name;
    float originX, originY;
  };
  std::vector<Call> calls;
  // World::room registers backgrounds of the form {n, 0, 0}, so this starting value cannot be
  // mistaken for a room's colour.
  Color background{1, 2, 3};
  bool overlay = false;

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.name);
    return out;
  }

  void beginFrame(Color bg) override {
    // Clearing here and not in endFrame keeps the calls readable after the frame has finished.
    calls.clear();
    background = bg;
    ox_ = oy_ = 0;
  }
  void endFrame() override {}
  void setOrigin(float x, float y) override {
    // The origin is kept until the next setOrigin and copied into each call, which is how tests
    // tell drawing under the camera from drawing fixed to the screen.
    ox_ = x;
    oy_ = y;
  }
  void drawSprite(std::string_view name, int frame, float, float, float, float, float, Color, float) override {
    calls.push_back({std::string(name) + "#" + std::to_string(frame), ox_, oy_});
  }
  void drawSpriteStretched(std::string_view, int, float, float, float, float, Color, float) override {}
  void drawRect(float, float, float, float, Color, float, bool) override {}
  void drawLine(float, float, float, float, float, Color, float) override {}
  void drawCircle(float, float, float, Color, float, float) override {}
  void drawText(float, float, std::string_view text, const TextStyle&) override {
    calls.push_back({std::string(text), ox_, oy_});
  }
  // Text has no size here, so layouts that depend on measuring cannot be tested with this
  // renderer.
  float textWidth(std::string_view, const TextStyle&) override { return 0; }
  float textHeight(std::string_view, const TextStyle&) override { return 0; }
  void flushTextures() override {}
  void setPerformanceOverlay(bool on) override { overlay = on; }

 private:
  float ox_ = 0, oy_ = 0;
};

// Declared early because Hook names Probe, World stores hooks, and Probe in turn needs the
// complete World.
class Probe;
using Hook = std::function<void(Probe&)>;

// The test's world: one runtime, an event log ("A.step", "B.timer0" ...) and per-class hooks.
struct World {
  // Must stay above rt, which takes it in its constructor; members are built in the order they are
  // declared.
  RecordingDiagnostics diag;
  Runtime rt{diag};
  DrawLog r;
  std::vector<std::string> log;
  std::map<std::string, std::map<std::string, Hook>> hooks;  // class -> event -> hook

  // The runtime keeps this address, so a World must not be copied or moved once it is built.
  World() { rt.setUserData(this); }

  void kind(const std::string& name);  // registers a probe class of that name
  void room(ScreenId n, const std::string& name, const std::string& controller, int w = 0, int h = 0);
  // A second hook for the same class and event replaces the first; tests use this to override a
  // default.
  void on(const std::string& cls, const std::string& event, Hook h) { hooks[cls][event] = std::move(h); }
  void frame(const InputFrame& in = {}) { rt.frame(in, r); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Log lines of one class, or those naming one event.
  std::vector<std::string> of(const std::string& cls) const;
  // Returns the log and leaves it empty, so the next check sees only later events.
  std::vector<std::string> take() { return std::exchange(log, {}); }
};

// Logs every event as "<class>.<event>" and then runs the hook named after the event.
class Probe : public Instance {
 public:
  // The cast is valid only in a runtime whose user data is a World.
  World& w() const { return *static_cast<World*>(runtime().userData()); }
  // The line is logged before the hook runs, so anything the hook logs or causes comes after it.
  // Hooks are found by class name, so all instances of a class share them.
  void ev(const std::string& e) {
    World& world = w();
    world.log.push_back(std::string(className()) + "." + e);
    auto c = world.hooks.find(std::string(className()));
    if (c == world.hooks.end()) return;
    auto h = c->second.find(e);
    if (h != c->second.end()) h->second(*this);
  }
  // The cast requires cls to have been registered through World::kind or World::room, which create
  // Probes.
  Probe* make(const std::string& cls, float px = 0, float py = 0, int d = 0) {
    return static_cast<Probe*>(runtime().createByName(cls, px, py, d));
  }

  void create() override { ev("create"); }
  void step() override { ev("step"); }
  void draw(Renderer& r) override {
    ev("draw");
    // The text marks this object's place in the drawing order; drawGui leaves ".gui" instead, so
    // the two passes stay distinguishable.
    r.drawText(x, y, std::string(className()) + ".draw", {});
  }
  void drawGui(Renderer& r) override {
    ev("drawGui");
    r.drawText(x, y, std::string(className()) + ".gui", {});
  }
  void timer(int n) override { ev("timer" + std::to_string(n)); }
  void globalPress(float, float) override { ev("globalPress"); }
  void globalRelease(float, float) override { ev("globalRelease"); }
  void press(float, float) override { ev("press"); }
  void release(float, float) override { ev("release"); }
  void rightRelease(float, float) override { ev("rightRelease"); }
  void backPress() override { ev("backPress"); }
  void backRelease() override { ev("backRelease"); }
  void roomStart() override { ev("roomStart"); }
  void roomEnd() override { ev("roomEnd"); }
  void httpAnswer(const HttpEvent& e) override { ev("http" + std::to_string(e.id)); }
  void imageLoaded(const ImageEvent& e) override { ev("image:" + e.name); }
  void destroyed() override { ev("destroyed"); }
};

inline void World::kind(const std::string& name) {
  rt.registerClass(name, [] { return std::make_unique<Probe>(); });
}

inline void World::room(ScreenId n, const std::string& name, const std::string& controller, int w, int h) {
  // A class already registered is left alone, so a test can supply its own controller.
  if (!rt.classExists(controller)) kind(controller);
  // The colour comes from the room number: room 1 gets {1, 0, 0}.
  rt.registerRoom({n, name, controller, w, h, Color{static_cast<std::uint8_t>(n), 0, 0}});
}

inline std::vector<std::string> World::of(const std::string& cls) const {
  std::vector<std::string> out;
  for (const auto& l : log)
    if (l.rfind(cls + ".", 0) == 0) out.push_back(l);
  return out;
}

// Sets pressed and down but not released; a test that wants both in one frame sets released
// itself.
inline InputFrame pressAt(float x, float y) {
  InputFrame in;
  in.pressed = in.down = true;
  in.x = x;
  in.y = y;
  return in;
}

// Leaves down at its default, as the finger is already up in the frame of the release.
inline InputFrame releaseAt(float x, float y) {
  InputFrame in;
  in.released = true;
  in.x = x;
  in.y = y;
  return in;
}
