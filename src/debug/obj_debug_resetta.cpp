#include "debug/obj_debug_resetta.h"

#include "core/screen_table.h"
#include "core/stores.h"
#include "debug/debug_routines.h"
#include "platform/numbers.h"

namespace {

constexpr const char* kBarSprite[OBJ_DEBUG_RESETTA::kBarre] = {"SPR_PIXEL_VERDE", "SPR_PIXEL_BLU", "SPR_PIXEL_ROSA",
                                                              "SPR_PIXEL_VERDE", "SPR_PIXEL_BLU"};
constexpr int kChiediVoto = 0, kAllenamenti = 1, kContatore = 2, kPunti = 3, kEsci = 4;

}  // namespace

void OBJ_DEBUG_RESETTA::create() {
  QualContatore = SCR_QUALE_CONTATORE();
  readStore();
}

// The two values kept only in the store are read here; the labels follow.
void OBJ_DEBUG_RESETTA::readStore() {
  AppGlobals& gl = g();
  SettingsFile store(app());
  contatore_ = store.readNumber(SettingsFile::kInfoBase, QualContatore, 0);
  gl.RaccoltaPunti = store.readNumber(SettingsFile::kInfoBase, "RaccoltaPunti", 0);
  labels_[kChiediVoto] = "Chiedi Voto: " + numberToText(gl.ChiediVoto);
  labels_[kAllenamenti] = "Num Allenam: " + numberToText(gl.NumeroAllenamenti);
  labels_[kContatore] = QualContatore + ": " + numberToText(contatore_);
  labels_[kPunti] = "RaccoltaPunti: " + numberToText(gl.RaccoltaPunti);
  labels_[kEsci] = "ESCI";
}

int OBJ_DEBUG_RESETTA::barAt(float sx, float sy, bool& left, bool& right) const {
  const float w = static_cast<float>(g().Larghezza), mid = w / 2;
  left = sx > kBarX && sx < mid;
  right = sx > mid && sx < w - kBarX;
  for (int k = 0; k < kBarre; ++k) {
    const float top = kBarTop + k * kBarStep;
    if (sy > top && sy < top + kBarH) return k;
  }
  return -1;
}

void OBJ_DEBUG_RESETTA::globalRelease(float x, float y) {
  const Camera& cam = runtime().camera();
  bool left = false, right = false;
  const int bar = barAt(x - cam.x, y - cam.y, left, right);
  if (bar < 0) return;
  if (bar == kEsci) {
    if (x - cam.x > kBarX && x - cam.x < g().Larghezza - kBarX) runtime().gotoRoom(ROOM_MAIN_HOME);
    return;
  }
  if (left || right) change(bar, right);
}

void OBJ_DEBUG_RESETTA::change(int bar, bool raise) {
  AppGlobals& gl = g();
  const double by = raise ? 1 : -1;
  SettingsFile store(app());
  constexpr auto s = SettingsFile::kInfoBase;
  switch (bar) {
    case kChiediVoto:
      gl.ChiediVoto = raise ? 1 : 0;
      store.writeNumber(s, "ChiediVoto", gl.ChiediVoto);
      break;
    case kAllenamenti:
      gl.NumeroAllenamenti += by;
      store.writeNumber(s, "NumeroAllenamenti", gl.NumeroAllenamenti);
      break;
    case kContatore:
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
