/*
 * Picks one tip from the share phrases and offers it for sharing. create() reads the count, draws
 * a number from it and keeps that phrase in FraseSorteggiata, the same text that drawGui() shows
 * and the share button passes on. Both buttons and the back key lead to ROOM_MAIN_RISORSE, and
 * left_ makes globalRelease() ignore further releases once a way out is taken.
 */
#include "player/obj_frasi_da_condividere.h"

#include <string>

#include "core/analytics.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "core/screen_table.h"
#include "platform/ini_file.h"
#include "platform/random_source.h"
#include "services/program_files.h"
#include "services/feed_sharing.h"
#include "services/local_reminders.h"

namespace {

constexpr float kHeadingTop = 90, kHeadingBottom = 140;
constexpr float kPhraseTop = 140;

}  // namespace

TxtFrasiDaCondividere SCR_TXT_SCRIPT_FRASI_DA_CONDIVIDERE(std::string_view lingua) {
  if (lingua == "it")
    return {"Il Consiglio di Oggi...", "Lo trovi interessante? Condividilo con gli amici", "LO CONDIVIDO!",
            "NO GRAZIE"};
  if (lingua == "es")
    return {"El Consejo de Hoy...", "Te parece interesante? Compartelo con tus amigo", "LO COMPARTO!",
            "NO, GRACIAS"};
  return {"Tip of the day...", "Did you find it interesting? Share with friends!", "I SHARE!", "NO THANKS"};
}

int drawPhraseNumber(int second, int numeroFrasi) {
  // Without phrases the answer is 0 and no generator is built.
  if (numeroFrasi <= 0) return 0;
  // The seed is the only source of chance: the same second and count give the same number, so a
  // given count has no more draws than there are seconds in a minute.
  RandomSource rng(static_cast<std::uint64_t>(second));
  return rng.between(0, numeroFrasi);
}

// The check passed to readCount() tells whether the file backs a count n: for 12 it looks for key
// "11" in section "en".
int readNumeroFrasi(App& app) {
  IniFile ini(app.diag());
  ini.open(app.dataPath(kSharePhrasesFile));
  // Phrases are keyed from 0: a cut count keeps those the English section holds.
  return ini.readCount("Generali", "NumeroFrasi", kMostPhrases,
                       [&](int n) { return ini.keyExists("en", std::to_string(n - 1)); });
}

std::string readSharePhrase(App& app, std::string_view lingua, int k) {
  IniFile ini(app.diag());
  ini.open(app.dataPath(kSharePhrasesFile));
  return ini.readText(lingua, std::to_string(k), "");
}

// Both the hit test and the drawing start from this edge, so the buttons react where they are
// seen.
float OBJ_FRASI_DA_CONDIVIDERE::left() const {
  return static_cast<float>(g().Larghezza / 2 - g().GlobalMezzoOverlay);
}

void OBJ_FRASI_DA_CONDIVIDERE::create() {
  AppGlobals& gl = g();
  txt_ = SCR_TXT_SCRIPT_FRASI_DA_CONDIVIDERE(gl.GlobalLingua);
  runtime().createByName("OBJ_SCRIPT_VIEW_SX");
  runtime().createByName("OBJ_OVERLAY_NEW");

  k_ = drawPhraseNumber(app().calendar().now().second, readNumeroFrasi(app()));
  // The number has to be drawn first, since it is the key of the phrase within the language's
  // section.
  FraseSorteggiata = readSharePhrase(app(), linguaCode(gl.GlobalLingua), k_);

  if (remindersPromptDue(gl)) openRemindersPrompt(app());
}

void OBJ_FRASI_DA_CONDIVIDERE::globalRelease(float x, float y) {
  if (left_) return;
  const Camera& cam = runtime().camera();
  // The page is drawn in screen space, so the camera's offset is taken off the release: with the
  // camera at y 100, a release at 950 counts as 850, which on a 1024-high screen is inside the
  // share button.
  const float sx = x - cam.x, sy = y - cam.y;
  const float x1 = left() + 10, x2 = left() + static_cast<float>(g().GlobalOverlayW) - 10;
  if (HitRect{x1, shareTop(), x2, shareTop() + kButtonH}.contains(sx, sy)) {
    left_ = true;
    analyticsEvent(app(), "CondivisaFraseFinale", 1);
    SCR_CONDIVIDI_FRASE_SU_FACEBOOK(app(), FraseSorteggiata);
    runtime().gotoRoom(ROOM_MAIN_RISORSE);
  } else if (HitRect{x1, noTop(), x2, noTop() + kButtonH}.contains(sx, sy)) {
    left_ = true;
    runtime().gotoRoom(ROOM_MAIN_RISORSE);
  }
}

// Counts as declining, with nothing shared, but unlike the NO button it also stops all audio.
void OBJ_FRASI_DA_CONDIVIDERE::backRelease() {
  app().audio().stopAll();
  left_ = true;
  runtime().gotoRoom(ROOM_MAIN_RISORSE);
}

void OBJ_FRASI_DA_CONDIVIDERE::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  const float X = left(), W = static_cast<float>(gl.GlobalOverlayW), a = static_cast<float>(gl.Altezza);
  const float cx = X + W / 2, centre = static_cast<float>(gl.Larghezza / 2);

  // The blocks below are measured from the foot of the screen and meet without gaps: with Altezza
  // 1024 the card ends at 664, the share band at 814 and the button area at 984.
  r.drawRect(X, kHeadingTop, X + W, a - 360, kWhite);  // the card under the frame's fixed top band
  r.drawText(cx, (kHeadingTop + kHeadingBottom) / 2, txt_.TxtConsiglioOggi,
             TextStyle{.font = "OpenSans18", .color = kit::kBluNotte, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .wrapWidth = W - 60, .lineSep = 30});
  // The phrase's area runs from 140 to a - 360, so half its height is (a - 500) / 2; at 1024 its
  // middle is 402.
  r.drawText(cx, kPhraseTop + (a - 500) / 2, FraseSorteggiata,
             TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .wrapWidth = W - 60, .lineSep = 35});

  // ---- share band and buttons ----
  r.drawRect(X, a - 360, X + W, a - 210, kit::kGrigioSfondo);
  r.drawText(cx, a - 360 + 75, txt_.TxtCondividilo,
             TextStyle{.font = "OpenSans18", .color = kit::kBluNotte, .halign = HAlign::Center, .valign = VAlign::Middle,
                       .wrapWidth = W - 60, .lineSep = 35});
  r.drawRect(X, a - 210, X + W, a - 40, kit::kGrigioSfondo);
  const float s = shareTop(), n = noTop();
  r.drawRect(X + 10, s, X + W - 10, s + kButtonH, kit::kBluSocial);
  kit::drawCentred(app(), r, "SPR_FACEBOOK_ICO", X + 60, s + kButtonH / 2, 40);
  r.drawRect(X + 10, n, X + W - 10, n + kButtonH, kit::kRosa);
  const TextStyle label{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  r.drawText(centre, s + kButtonH / 2, txt_.TxtLoCondivido, label);
  r.drawText(centre, n + kButtonH / 2, txt_.TxtNoGrazie, label);
}
