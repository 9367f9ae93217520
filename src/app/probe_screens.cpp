/*
 * Two plain screens and two helper objects whose drawn texts show what the runtime did. Screen A
 * makes the persistent object if there is none and leads to B; B can restart itself or put a
 * freezing overlay on top. B adds one to a counter in the persistent object each time it is
 * created, so the number survives the restart that rebuilds B. The bands react to releases by
 * height only, across the full width.
 */
#include "app/probe_screens.h"

#include <string>

#include "core/app_object.h"
#include "kit/style.h"

namespace {

constexpr Color kInk{40, 40, 40};

// x is the middle of the text, not its left edge.
void label(Renderer& r, float x, float y, const std::string& text, Color c = kInk) {
  TextStyle s;
  s.font = "OpenSans18";
  s.color = c;
  s.halign = HAlign::Center;
  r.drawText(x, y, text, s);
}

// Lives through screen changes and restarts and counts the frames it has seen.
class OBJ_PROVA_PERSISTENTE final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PROVA_PERSISTENTE";
  // Without this the object would go with its screen, and both counters would start again from 0.
  void create() override { persistence = Persistence::Always; }
  void step() override { ++frames; }
  int buildsOfB = 0;
  void drawGui(Renderer& r) override {
    label(r, runtime().logicalWidth() / 2, 40, "persistent " + std::to_string(frames));
  }
  long frames = 0;
};

// Freezes the screen under it until tapped.
class OBJ_PROVA_BLOCCO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PROVA_BLOCCO";
  // The overlay leaves itself out, since it must still receive the release that ends the freeze.
  void create() override { runtime().deactivateAllExcept({this}); }
  void drawGui(Renderer& r) override {
    float w = runtime().logicalWidth();
    r.drawRect(0, 0, w, runtime().logicalHeight(), kBlack, 0.6f);
    r.drawRect(60, 400, w - 60, 600, kWhite);
    label(r, w / 2, 480, "Frozen");
  }
  void globalRelease(float, float) override {
    // Undoes the deactivation made in create(); destroying the overlay alone would leave the
    // others inactive.
    runtime().activateAll();
    destroy();
  }
};

class OBJ_PROVA_A final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_PROVA_A";
  void create() override {
    // The object outlives the screen, so coming back to A would otherwise add a second one.
    if (!runtime().find<OBJ_PROVA_PERSISTENTE>()) runtime().create<OBJ_PROVA_PERSISTENTE>();
  }
  void drawGui(Renderer& r) override {
    float w = runtime().logicalWidth();
    r.drawRect(40, 300, w - 40, 420, kit::kTealOverlay);
    label(r, w / 2, 340, "Probe A: tap to go on", kWhite);
  }
  void globalRelease(float, float y) override {
    // The band is drawn in screen space but the release comes in room coordinates. With the camera
    // at y 100, a release at 450 becomes 350 and falls inside 300 to 420.
    float sy = y - runtime().camera().y;
    if (sy >= 300 && sy <= 420) runtime().gotoRoom(kRoomProvaB);
  }
};

class OBJ_PROVA_B final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_PROVA_B";
  void create() override {
    // Null when B is opened without A having run first; the build count is then neither kept nor
    // drawn.
    persistent_ = runtime().find<OBJ_PROVA_PERSISTENTE>();
    if (persistent_) ++persistent_->buildsOfB;
  }
  void drawGui(Renderer& r) override {
    float w = runtime().logicalWidth();
    r.drawRect(40, 300, w - 40, 420, kit::kTealOverlay);
    label(r, w / 2, 340, "Probe B: restart", kWhite);
    r.drawRect(40, 700, w - 40, 820, kit::kTealOverlay);
    label(r, w / 2, 740, "Freeze", kWhite);
    if (persistent_) label(r, w / 2, 900, "built " + std::to_string(persistent_->buildsOfB));
  }
  void globalRelease(float, float y) override {
    float sy = y - runtime().camera().y;
    // The restart builds B anew, so "built 1" becomes "built 2".
    if (sy >= 300 && sy <= 420) runtime().restartRoom();
    if (sy >= 700 && sy <= 820) runtime().create<OBJ_PROVA_BLOCCO>();
  }

 private:
  OBJ_PROVA_PERSISTENTE* persistent_ = nullptr;  // keeps the build count across restarts
};

}  // namespace

void registerProbeScreens(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_PROVA_PERSISTENTE, OBJ_PROVA_BLOCCO, OBJ_PROVA_A, OBJ_PROVA_B>();
  // Each room names its controller through kName, the same constant the class carries.
  rt.registerRoom({kRoomProvaA, "ROOM_PROVA_A", OBJ_PROVA_A::kName, 0, 0, kit::kGrigioPerla});
  rt.registerRoom({kRoomProvaB, "ROOM_PROVA_B", OBJ_PROVA_B::kName, 0, 0, Color{235, 235, 235}});
}
