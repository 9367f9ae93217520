/*
 * Lets a maker change stored counters by tapping bars. A release is turned into screen
 * coordinates, matched against the bar halves and handed to change, which writes the new value and
 * closes the store. readStore then opens the store again and rebuilds the labels, which drawGui
 * paints without reading any values itself.
 */
#include "debug/obj_debug_resetta.h"

#include "core/screen_table.h"
#include "core/stores.h"
#include "debug/debug_routines.h"
#include "platform/numbers.h"

namespace {

constexpr const char* kBarSprite[OBJ_DEBUG_RESETTA::kBarre] = {"SPR_PIXEL_VERDE", "SPR_PIXEL_BLU", "SPR_PIXEL_ROSA",
                                                              "SPR_PIXEL_VERDE", "SPR_PIXEL_BLU"};
// Bar numbers from top to bottom. They also index kBarSprite and labels_, so the three must keep
// the same order.
constexpr int kChiediVoto = 0, kAllenamenti = 1, kContatore = 2, kPunti = 3, kEsci = 4;

}  // namespace

void OBJ_DEBUG_RESETTA::create() {
  // Must be set before readStore, which uses it both as the key and as the label.
  QualContatore = SCR_QUALE_CONTATORE();
  readStore();
}

// The two values kept only in the store are read here; the labels follow.
void OBJ_DEBUG_RESETTA::readStore() {
  AppGlobals& gl = g();
  SettingsFile store(app());
  contatore_ = store.readNumber(SettingsFile::kInfoBase, QualContatore, 0);
  gl.RaccoltaPunti = store.readNumber(SettingsFile::kInfoBase, "RaccoltaPunti", 0);
  // This label and the next show the globals without reading the store; change updates global and
  // store together, which keeps them in step.
  labels_[kChiediVoto] = "Chiedi Voto: " + numberToText(gl.ChiediVoto);
  labels_[kAllenamenti] = "Num Allenam: " + numberToText(gl.NumeroAllenamenti);
  labels_[kContatore] = QualContatore + ": " + numberToText(contatore_);
  labels_[kPunti] = "RaccoltaPunti: " + numberToText(gl.RaccoltaPunti);
  labels_[kEsci] = "ESCI";
}

HitRect OBJ_DEBUG_RESETTA::barPart(int bar, double left, double right) {
  // Bar 2 runs from 20 + 2 * 70 = 160 to 220, leaving 10 free before bar 3 at 230.
  const float top = kBarTop + bar * kBarStep;
  return {left, top, right, top + kBarH};
}

void OBJ_DEBUG_RESETTA::globalRelease(float x, float y) {
  const Camera& cam = runtime().camera();
  // The bars stay fixed on the screen while the touch arrives in room coordinates, so the camera
  // offset is taken off first.
  const float sx = x - cam.x, sy = y - cam.y;
  const float w = static_cast<float>(g().Larghezza), mid = w / 2;
  for (int k = 0; k < kBarre; ++k) {
    // ESCI is one button; the other bars' halves lower and raise, the line between them does neither.
    if (k == kEsci) {
      if (barPart(k, kBarX, g().Larghezza - kBarX).contains(sx, sy)) runtime().gotoRoom(ROOM_MAIN_HOME);
    } else if (barPart(k, kBarX, mid).contains(sx, sy)) {
      change(k, false);
    } else if (barPart(k, mid, w - kBarX).contains(sx, sy)) {
      change(k, true);
    }
  }
}

void OBJ_DEBUG_RESETTA::change(int bar, bool raise) {
  AppGlobals& gl = g();
  const double by = raise ? 1 : -1;
  SettingsFile store(app());
  constexpr auto s = SettingsFile::kInfoBase;
  switch (bar) {
    case kChiediVoto:
      // A flag, not a count: repeated taps on one half leave it at 1 or 0.
      gl.ChiediVoto = raise ? 1 : 0;
      store.writeNumber(s, "ChiediVoto", gl.ChiediVoto);
      break;
    case kAllenamenti:
      gl.NumeroAllenamenti += by;
      store.writeNumber(s, "NumeroAllenamenti", gl.NumeroAllenamenti);
      break;
    case kContatore:
      // A missing key counts as 0, so the first raise stores 1 and the first lower stores -1.
      store.writeNumber(s, QualContatore, store.readNumber(s, QualContatore, 0) + by);
      break;
    case kPunti:
      gl.RaccoltaPunti = store.readNumber(s, "RaccoltaPunti", 0) + by;
      store.writeNumber(s, "RaccoltaPunti", gl.RaccoltaPunti);
      break;
    default:
      break;
  }
  (void)store.close();  // the labels are read back from the store
  readStore();
}

void OBJ_DEBUG_RESETTA::drawGui(Renderer& r) {
  const float w = static_cast<float>(g().Larghezza);
  for (int k = 0; k < kBarre; ++k) {
    const float top = kBarTop + k * kBarStep;
    r.drawSpriteStretched(kBarSprite[k], 0, kBarX, top, w - 2 * kBarX, kBarH);
    r.drawText(40, top + 20, labels_[k], TextStyle{.font = "OpenSans18", .color = kWhite});
  }
}
