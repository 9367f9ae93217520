/*
 * Reads the tips of the current language from an ini file and turns them into a column of cards
 * that can be shared. The list screen's create() runs readTipsFile(), then buildTipCards(), whose
 * returned y becomes the room height. A card is filled in after it is created, so its label and
 * hit area wait for setup(). A release on the share bar locks taps, opens the feed dialog and
 * covers the screen until a timer lifts the lock.
 */
#include "home/obj_tips.h"

#include "core/analytics.h"
#include "core/build_settings.h"
#include "kit/draw.h"
#include "kit/screen_frame.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "platform/ini_file.h"
#include "services/feed_sharing.h"
#include "services/login_handover.h"

namespace {

constexpr const char* kTipsFile = "EXTRA/INI_CONSIGLI.ini";
constexpr int kMostTips = 500;  // a list of more tips is a miswritten count
constexpr double kTipLines = 30;
constexpr int kVeilTimer = 0;

const char* rowFont(int carattere) { return carattere == 1 ? "OpenSans14bold" : "OpenSans18"; }

TextStyle tipStyle(int carattere, double wrap) {
  return TextStyle{.font = rowFont(carattere), .color = kBlack, .wrapWidth = static_cast<float>(wrap),
                   .lineSep = static_cast<float>(kTipLines)};
}

}  // namespace

TxtTips SCR_TXT_TIPS(std::string_view lingua) {
  if (lingua == "it") return {"Consigli"};
  if (lingua == "es") return {"Consejos"};
  return {"Tips"};
}

TxtItemConsiglio SCR_TXT_ITEM_CONSIGLIO(std::string_view lingua) {
  if (lingua == "it") return {"CONSIGLIO", "CONDIVIDI", "Consiglio >>> "};
  if (lingua == "es") return {"CONSEJO", "COMPARTE", "Consejo >>> "};
  return {"TIP", "SHARE", "Tip >>> "};
}

TipsFile readTipsFile(App& app) {
  TipsFile f;
  IniFile ini(app.diag());
  ini.open(app.dataPath(kTipsFile));
  const std::string_view lingua = linguaCode(app.globals().GlobalLingua);  // any other language reads English
  const int n = ini.readCount("generali", "TotaleConsigli", kMostTips,
                              [&](int i) { return ini.keyExists(lingua, std::to_string(i)); });
  f.TitoloRoom = ini.readText(lingua, "TitoloRoom", "NessunaDescrizione");
  // The keys count from 1, so a tip missing from the file still takes its place and the card
  // numbers stay in step with the keys.
  for (int i = 1; i <= n; ++i) f.tips.push_back(ini.readText(lingua, std::to_string(i), "Nessun Consiglio"));
  return f;
}

double buildTipCards(AppObject& screen, const TipsFile& file, double quiY, double measureWrap) {
  Renderer& r = screen.app().renderer();
  int n = 0;
  for (const std::string& tip : file.tips) {
    auto* card = screen.runtime().create<OBJ_ITEM_CONSIGLIO>(25, static_cast<float>(quiY));
    card->TestoConsiglio = tip;
    // The height rests on measureWrap while draw() wraps at width - 50. The list passes
    // AreaSinistra - 100, the same figure, as width is AreaSinistra - 50. A wrap wider than
    // draw()'s could measure too few lines and let the text run into the share bar.
    card->AltezzaConsiglio = r.textHeight(tip, tipStyle(card->Carattere, measureWrap));
    card->ConsiglioNumero = ++n;
    // A card is its text plus 120, so 140 leaves a gap of 20: a text 60 high gives a card of 180
    // and puts the next one 200 lower.
    quiY += card->AltezzaConsiglio + 140;
  }
  return quiY;
}

// ---- OBJ_TIPS ----

void OBJ_TIPS::create() {
  AppGlobals& gl = g();
  const TxtTips txt = SCR_TXT_TIPS(gl.GlobalLingua);
  // The back key returns to the screen that opened the list.
  ScreenFrame::build(*this);

  const TipsFile file = readTipsFile(app());
  AltezzaRoom = buildTipCards(*this, file, kit::contentTop(gl) + 25, gl.AreaSinistra - 100);
  const bool restarting = applyTallScreenRule(*this, AltezzaRoom);

  ScreenFrame::header(*this, BluFace, txt.TitoloStanza, gl.AreaSinistra);
  SCR_ANALYTICS_SCREEN_VIEW(app());

  // The rebuilt screen starts the hand-over; the pass that asked for the restart does not.
  if (gl.Auth == 0 && !restarting) handOverToLogin(app(), ROOM_TIPS);
}

void OBJ_TIPS::draw(Renderer& r) {
  const AppGlobals& gl = g();
  const float w = static_cast<float>(gl.AreaSinistra);
  const float top = static_cast<float>(kit::contentTop(gl)), bottom = static_cast<float>(AltezzaRoom);
  if (bottom <= top) return;
  r.drawRect(0, top, w, bottom, kit::kGrigioSfondo);
  constexpr float kShadow[] = {0.30f, 0.25f, 0.20f, 0.15f, 0.10f, 0.05f, 0.02f};
  float yy = bottom;
  // The shadow runs down from the plate's lower edge, fading line by line; the half unit puts a
  // line's middle inside its own row.
  for (float a : kShadow) {
    r.drawLine(0, yy + 0.5f, w, yy + 0.5f, 1, kBlack, a);
    yy += 1;
  }
}

// ---- OBJ_ITEM_CONSIGLIO ----

void OBJ_ITEM_CONSIGLIO::create() {
  DeferredSetup::create();
  width = g().AreaSinistra - 50;
  txt_ = SCR_TXT_ITEM_CONSIGLIO(g().GlobalLingua);
}

void OBJ_ITEM_CONSIGLIO::setup() {
  // buildTipCards() sets ConsiglioNumero and AltezzaConsiglio after create(), which is why the
  // label and the hit height are worked out here.
  label_ = std::string(txt_.TxtConsiglio) + " " + std::to_string(ConsiglioNumero);
  hitLeft = 0;
  hitTop = 0;
  hitWidth = static_cast<float>(width);
  hitHeight = static_cast<float>(height());
}

void OBJ_ITEM_CONSIGLIO::release(float /*px*/, float py) {
  AppGlobals& gl = g();
  if (!inputOpen(gl)) return;
  const double bar = shareBarTop();
  // The bar starts 70 under the text and is 50 high, so it ends at the card's lower edge. Both
  // edges are left out, and px is not looked at.
  if (!(py > bar && py < bar + 50)) return;
  // A veil already up holds the lock, so a second one is not taken; onTimer() gives back just one.
  if (CreaVelo != 1) lockTaps(gl);
  CreaVelo = 1;
  setTimer(kVeilTimer, kVeilFrames);
  analyticsEvent(app(), "CondivisoConsiglioTip");
  openFeedDialog(app(), makeSharePost(app(), std::string(txt_.TxtIntro) + TestoConsiglio));
}

void OBJ_ITEM_CONSIGLIO::onTimer(int n) {
  if (n != kVeilTimer) return;
  CreaVelo = 0;
  unlockTaps(g());
}

void OBJ_ITEM_CONSIGLIO::draw(Renderer& r) {
  // An empty label_ means setup() has not run yet.
  if (TestoConsiglio == "none" || label_.empty()) return;
  const float w = static_cast<float>(width), h = static_cast<float>(height());
  const float bar = static_cast<float>(shareBarTop());
  r.drawRect(x, y, x + w, y + h, kWhite);
  r.drawRect(x, y, x + w, y + 1, kit::kVerdeScuro);
  r.drawText(x + 25, y + 15, label_, TextStyle{.font = rowFont(Carattere), .color = ColoreTesto});
  r.drawText(x + 25, y + 50, TestoConsiglio, tipStyle(Carattere, width - 50));
  r.drawSpriteStretched("SPR_PIXEL_FB", 0, x, bar, w, 50);
  r.drawCircle(x + w - 50, bar + 15, 20, kit::kBluFacebook);
  kit::drawCentred(app(), r, "SPR_FACEBOOK_ICO", x + w - 50, bar + 15, 0);
  r.drawText(x + (w - 80) / 2, bar + 7, txt_.TxtCondividi,
             TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Top});
  r.drawRect(x, y + h, x + w, y + h + 3, kit::kGrigioRiga);
}

void OBJ_ITEM_CONSIGLIO::drawGui(Renderer& r) {
  if (CreaVelo != 1) return;
  const AppGlobals& gl = g();
  r.drawRect(0, 0, static_cast<float>(gl.Larghezza), static_cast<float>(gl.Altezza), kBlack, 0.9f);
  r.drawText(static_cast<float>(gl.AreaSinistra / 2), static_cast<float>(gl.Altezza / 2), "loading...",
             TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}
