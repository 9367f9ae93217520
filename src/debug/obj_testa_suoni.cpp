/*
 * Lays out a grid of sound buttons from the exercise catalogue when the screen is built, then
 * leaves input and drawing to the buttons themselves. create() walks the catalogue rows with QuiX
 * and QuiY as a cursor, gives each button its clip and label, and ends by passing the grid's
 * extent to the tall and wide screen rules. A button's played or marked state lives only in its
 * own Immagine.
 */
#include "debug/obj_testa_suoni.h"

#include <algorithm>
#include <string>

#include "core/screen_table.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "kit/scrollers.h"
#include "platform/ini_file.h"
#include "services/exercise_catalogue.h"

namespace {

constexpr const char* kLingue[] = {"en", "es", "it"};
constexpr const char* kTipi[] = {"NOME", "SENONCELAFAI", "CONSIGLIO_A", "CONSIGLIO_B"};

}  // namespace

// ---- OBJ_TESTA_SUONI ----

void OBJ_TESTA_SUONI::create() {
  Runtime& rt = runtime();
  App& a = app();
  rt.createByName("OBJ_SCRIPT_VIEW_SX");

  // Every row is read, whatever the catalogue's exercise count says: a tester wants them all.
  IniFile ini(a.diag());
  ini.open(a.dataPath(kExerciseCatalogueFile));
  const int righe = ini.readCount("INFO", "NumeroElementi", ExerciseCatalogue::kMostRows);
  QuiX = kStartX;
  QuiY = kStartY;
  float widest = 0;  // right edge of the widest line
  for (int n = 1; n <= righe; ++n) {
    const std::string section = std::to_string(n);
    // Title rows are skipped before the cursor moves, so they leave no blank line.
    if (ini.readText(section, "Tipo", "Esercizio") == "Titolo") continue;
    const std::string id = ini.readText(section, "IdEsercizio", "none");
    for (const char* lingua : kLingue) {
      for (const char* tipo : kTipi) {
        std::string clip = "SOU_E" + id + "_" + tipo + "_" + lingua;
        // A missing clip leaves no gap, because QuiX advances only after a button is made. Id 12
        // with NOME and it looks for SOU_E12_NOME_it.
        if (!a.assets().isSound(clip)) continue;
        auto* b = rt.create<OBJ_PULSANTE_TEST_SOUND>(QuiX, QuiY);
        b->AudioDaRiprodurre = std::move(clip);
        b->Testo = "E" + id + " " + lingua;
        QuiX += kStepX;
      }
      // Placed from where the buttons ended: after four, QuiX is 20 + 4 * 150 = 620 and the icon's
      // centre is at 690.
      auto* icon = rt.create<OBJ_IMMAGINE_TEST_SOUND>(QuiX + kIconDx, QuiY + kIconDy);
      icon->Immagine = "SPR_E" + id + "_ICONA";
      const float iconHalf = static_cast<float>(a.assets().width(icon->Immagine)) * OBJ_IMMAGINE_TEST_SOUND::kScala / 2;
      widest = std::max(widest, QuiX + kIconDx + iconHalf);
      QuiX = kStartX;
      QuiY += kStepY;
    }
  }
  // QuiY is already one step below the last line. A true result ends create() here, without the
  // width rule.
  if (applyTallScreenRule(*this, QuiY + 200)) return;
  // Four buttons and the icon are wider than a phone: the lines scroll across too.
  applyWideScreenRule(*this, widest + kStartX);
}

void OBJ_TESTA_SUONI::backPress() { runtime().gotoRoom(ROOM_MAIN_HOME); }

// ---- OBJ_PULSANTE_TEST_SOUND ----

void OBJ_PULSANTE_TEST_SOUND::globalRelease(float px, float py) {
  // Global releases reach every button, so each must test the point itself.
  if (!inputOpen(g()) || !inside(px, py)) return;
  AudioPlayer& audio = app().audio();
  audio.stopAll();
  audio.play(AudioDaRiprodurre, 1, false);
  Immagine = kSprSuonato;
}

void OBJ_PULSANTE_TEST_SOUND::rightRelease(float px, float py) {
  if (inside(px, py)) Immagine = kSprSegnato;
}

void OBJ_PULSANTE_TEST_SOUND::draw(Renderer& r) {
  if (!runtime().camera().sees(x, y, kW, kH)) return;  // a grid of a few hundred buttons
  r.drawSpriteStretched(Immagine, 0, x, y, kW, kH);
  const Color label = Immagine == kSprSegnato ? kWhite : kBlack;
  r.drawText(x + 10, y + 10, Testo, TextStyle{.font = "OpenSans18", .color = label});
}

// ---- OBJ_IMMAGINE_TEST_SOUND ----

void OBJ_IMMAGINE_TEST_SOUND::draw(Renderer& r) {
  // x,y is the icon's centre, so the tested square starts half a side up and left.
  if (!runtime().camera().sees(x - OBJ_TESTA_SUONI::kStepY / 2, y - OBJ_TESTA_SUONI::kStepY / 2,
                               OBJ_TESTA_SUONI::kStepY, OBJ_TESTA_SUONI::kStepY))
    return;
  kit::drawCentred(app(), r, Immagine, x, y, 0, 0, kWhite, 1, kScala);
}
