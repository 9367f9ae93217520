/*
 * Builds a tall list and the detail page its rows open. registerKitTestScreens() makes both rooms
 * known, and each room names a controller whose create() fills the page. A tapped row flashes,
 * then its timer stores the camera position in GlobalYview and starts a ripple to the detail room.
 * OBJ_PROVA_LISTA reads GlobalYview back when it is created, so the list returns at the same
 * scroll position.
 */
#include "kit/test/list_test_screens.h"

#include <algorithm>
#include <string>

#include "core/app_object.h"
#include "kit/navigation.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "kit/view_setters.h"

namespace {

constexpr int kActTimer = 0;

// One row of the test list: flashes on a tap and opens the detail page two frames later.
class OBJ_PROVA_RIGA final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PROVA_RIGA";
  int Numero = 0;

  void globalRelease(float px, float py) override {
    const AppGlobals& gl = g();
    const Camera& cam = runtime().camera();
    if (gl.PulsantiAttivi != 1 || gl.Disattivato != 0) return;
    // Row positions are in content space, so the fixed band is excluded through cam.y. The lower
    // edge belongs to the next row: with rows at 150 and 250, a tap at 250 hits only the second.
    if (py <= cam.y + kit::kTopBar || py < y || py >= y + kProvaRigaH || px < 0 || px > gl.Larghezza) return;
    flash_ = 1;
    // The wait lets the flash be drawn before the ripple starts.
    setTimer(kActTimer, 2);
  }
  void timer(int n) override {
    if (n != kActTimer) return;
    flash_ = 0;
    g().GlobalYview = runtime().camera().y;  // the list reopens where it was
    SCR_RIPPLE_TOUCH_START(app(), ROOM_PROVA_DETTAGLIO, kit::kMenuHome);
  }
  void step() override {
    if (g().PulsantiAttivi == 0) flash_ = 0;
  }
  void draw(Renderer& r) override {
    const Camera& cam = runtime().camera();
    // Rows wholly outside the camera draw nothing; one that only touches its edge still draws.
    if (y + kProvaRigaH < cam.y || y > cam.y + cam.height) return;  // off screen
    const float w = static_cast<float>(g().Larghezza);
    r.drawRect(0, y, w, y + kProvaRigaH, Numero % 2 ? kit::kGrigioPerla : kWhite);
    if (flash_ > 0) r.drawRect(0, y, w, y + kProvaRigaH, kit::kArgento, flash_);
    r.drawLine(0, y + kProvaRigaH, w, y + kProvaRigaH, 1, kit::kGrigioRiga);
    r.drawText(30, y + kProvaRigaH / 2, label_,
               TextStyle{.font = "OpenSans18", .color = kBlack, .valign = VAlign::Middle});
  }
  // Sets the number and its label together, since draw() shows the stored label and does not
  // rebuild it.
  void setNumero(int n) {
    Numero = n;
    label_ = "Riga " + std::to_string(n);
  }

 private:
  float flash_ = 0;
  std::string label_;
};

void drawBand(AppObject& o, Renderer& r, const char* title) {
  const float w = static_cast<float>(o.g().Larghezza);
  r.drawRect(0, 0, w, kit::kTopBar, kit::kMenuHome);
  r.drawText(30, 39.5f, title, TextStyle{.font = "OpenSans14bold", .color = kWhite, .valign = VAlign::Middle});
}

class OBJ_PROVA_LISTA final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PROVA_LISTA";
  void create() override {
    Runtime& rt = runtime();
    rt.create<OBJ_SCRIPT_VIEW_SX>();
    rt.create<OBJ_BACK>();
    rt.create<OBJ_STANZA_PRECEDENTE>();
    rt.camera().y = static_cast<float>(g().GlobalYview);
    g().StanzaPrecedente = ROOM_MAIN_HOME;
    float quiY = kProvaPrimaRiga;
    for (int n = 1; n <= kProvaRighe; ++n, quiY += kProvaRigaH)
      rt.create<OBJ_PROVA_RIGA>(0, quiY)->setNumero(n);
    // After 40 rows of 100 from 150, quiY is 4150, so the rule gets 4250.
    applyTallScreenRule(*this, quiY + 100);
  }
  void drawGui(Renderer& r) override { drawBand(*this, r, "Lista di prova"); }
};

class OBJ_PROVA_DETTAGLIO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PROVA_DETTAGLIO";
  void create() override {
    runtime().create<OBJ_SCRIPT_VIEW_SX>();
    runtime().create<OBJ_BACK>();
  }
  void drawGui(Renderer& r) override {
    drawBand(*this, r, "Dettaglio");
    r.drawText(static_cast<float>(g().Larghezza / 2), 400, "Riga aperta",
               TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center});
  }
};

}  // namespace

void registerKitTestScreens(App& app) {
  Runtime& rt = app.runtime();
  // Rows are registered too, although no room names them, because the list creates them at run
  // time.
  rt.registerClasses<OBJ_PROVA_LISTA, OBJ_PROVA_DETTAGLIO, OBJ_PROVA_RIGA>();
  rt.registerRoom(RoomInfo{ROOM_PROVA_LISTA, "ROOM_PROVA_LISTA", OBJ_PROVA_LISTA::kName, 0, 0, kWhite});
  rt.registerRoom(RoomInfo{ROOM_PROVA_DETTAGLIO, "ROOM_PROVA_DETTAGLIO", OBJ_PROVA_DETTAGLIO::kName, 0, 0, kWhite});
}
