/*
 * Builds the grid of app cards and the column of video rows, and handles their drawing and taps. A
 * builder walks an order table, reads link and title from an ini file under names made from the
 * key, and fills the fields of a card it has just created. The card's setup() comes after that,
 * measures the picture and calls place() to fix the layout. A release inside both the card and the
 * visible band opens the link and shows the pressed colours for a few frames. The app row at the
 * end keeps its own layout and tap rule.
 */
#include "home/resource_rows.h"

#include "core/analytics.h"
#include "core/build_settings.h"
#include "core/app.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "home/content_links.h"
#include "platform/ini_file.h"

namespace {

constexpr int kPressedFrames = 3;
constexpr float kTitleScale = 0.8f;
constexpr float kTitleLines = 30;
constexpr Color kPlateIos{144, 164, 174};
constexpr Color kPlateVideo{204, 24, 30};
constexpr const char* kBadgeAndroid = "SPR_BADGE_ANDROID";
constexpr const char* kBadgeIos = "SPR_BADGE_IOS";
constexpr const char* kBadgeVideo = "SPR_BADGE_VIDEO";
constexpr const char* kAppListFile = "EXTRA/INI_LISTA_APP.ini";
constexpr const char* kVideoListFile = "EXTRA/INI_LISTA_VIDEO.ini";

// The link of an app for this platform: the store page on phones, the web page elsewhere.
std::string appLink(App& app, const IniFile& ini, std::string_view lingua, const std::string& key) {
  switch (app.device().platform()) {
    case PlatformKind::Android: return ini.readText(lingua, "LinkAndroid" + key, "");
    case PlatformKind::Ios: return ini.readText(lingua, "LinkIOS" + key, "");
    default: return ini.readText(lingua, "LinkSito" + key, "");
  }
}

// Creates the companion that draws a card's picture centred at (cx, cy), in front of the card.
void companion(AppObject& card, const std::string& picture, float cx, float cy) {
  auto* s = card.runtime().create<OBJ_ITEM_HOME_MEZZI_SPRITE>(cx, cy, card.depth - 1);
  s->SpriteIcona = picture;
}

float pictureW(App& app, const std::string& name) { return static_cast<float>(app.assets().width(name)); }
float pictureH(App& app, const std::string& name) { return static_cast<float>(app.assets().height(name)); }

}  // namespace

// ---- order tables ----

OrdineApp SCR_MOD_ORDINE_APP() {
  return {{"App_A", "App_L", "App_D", "App_N", "App_E", "App_G", "App_F", "App_H"}};
}

OrdineVideo SCR_MOD_ORDINE_VIDEO() {
  return {{"Video_A", "Video_C", "Video_D", "Video_B", "Video_E", "Video_G", "Video_F", "Video_H"}};
}

// ---- builders ----

void buildAppGrid(AppObject& screen, const OrdineApp& order, double quiY, double placcaW) {
  App& app = screen.app();
  const std::string_view lingua = linguaCode(screen.g().GlobalLingua);  // any other language reads English
  IniFile ini(app.diag());
  ini.open(app.dataPath(kAppListFile));
  for (std::size_t slot = 0; slot < order.App_.size(); ++slot) {
    const std::string key(order.App_[slot]);
    if (!key.empty()) {
      const bool second = slot % 2 == 1;
      // With AreaSinistra at 475 a card is 200 wide, so the columns start at 25 and 250 and the
      // right margin is 25 too.
      const double x = second ? 25 + placcaW + 25 : 25;
      auto* c = screen.runtime().create<OBJ_ITEM_HOME_MEZZI_GOLINK>(static_cast<float>(x), static_cast<float>(quiY));
      // The key goes whole into the names: App_L reads LinkAndroidApp_L on Android and TitoloApp_L
      // for the title, and shows SPR_ICONA_App_L.
      c->LinkGoTo = appLink(app, ini, lingua, key);
      c->TestoPrincipale = ini.readText(lingua, "Titolo" + key, "");
      c->SpriteIcona = "SPR_ICONA_" + key;
    }
    // Every pair takes its row, filled or not.
    if (slot % 2 == 1) quiY += kAppRowStep;
  }
}

double buildVideoList(AppObject& screen, const OrdineVideo& order, double quiY) {
  App& app = screen.app();
  const std::string_view lingua = linguaCode(screen.g().GlobalLingua);
  IniFile ini(app.diag());
  ini.open(app.dataPath(kVideoListFile));
  for (std::string_view k : order.Video_) {
    if (k.empty()) continue;  // an empty key closes up the list
    const std::string key(k);
    auto* v = screen.runtime().create<OBJ_ITEM_HOME_VIDEO_GOLINK>(25, static_cast<float>(quiY));
    // The link has a prefix and the title has none: Video_C reads LinkVideo_C for its link and the
    // bare key for its title.
    v->LinkGoTo = ini.readText(lingua, "Link" + key, "");
    v->TestoPrincipale = ini.readText(lingua, key, "");
    v->SpriteIcona = "SPR_" + key;
    v->height = kVideoRowH;
    v->SpritePlayStore = kBadgeVideo;
    v->PlacchettaVerde_COLOR = kPlateVideo;
    quiY += kVideoRowStep;
  }
  // This includes the gap after the last row: eight videos from y 100 return 100 + 8 * 175 = 1500.
  return quiY;
}

void registerResourceRows(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_ITEM_HOME_MEZZI_GOLINK, OBJ_ITEM_HOME_VIDEO_GOLINK, OBJ_ITEM_HOME_MEZZI_SPRITE,
                     OBJ_ITEM_APP>();
  // SCR_ELENCO_APPLICAZIONI_HOME, run by home at the end of its column.
  app.routines().addNamed(std::string(kAppGridRoutine), [](App&, Instance* caller) {
    // The caller has to be a screen object and a HomeColumn at once. dynamic_cast gives null for a
    // type it is not, and for a null caller, and the routine then adds nothing.
    auto* screen = dynamic_cast<AppObject*>(caller);
    auto* column = dynamic_cast<HomeColumn*>(caller);
    if (!screen || !column) return;
    buildAppGrid(*screen, SCR_MOD_ORDINE_APP(), column->columnY(), column->placcaPiccolaW());
  });
}

// ---- LinkCard ----

void LinkCard::place(float iconCx, float iconCy, float tx, float ty, float wrap) {
  // A call creates a new companion, so a card calls this once, from setup(), when SpriteIcona is
  // filled in.
  companion(*this, SpriteIcona, iconCx, iconCy);
  titleX_ = tx;
  titleY_ = ty;
  titleWrap_ = wrap;
  placed_ = true;
}

void LinkCard::step() {
  // A tap sets the count to 3, so the card stays pressed until the third step() after it.
  if (pressedFrames_ > 0) --pressedFrames_;
}

void LinkCard::globalRelease(float px, float py) {
  const AppGlobals& gl = g();
  if (!inputOpen(gl) || !HitRect::holdingTopLeftOfSize(x, y, width, height).contains(px, py)) return;
  const double camY = runtime().camera().y;
  // The card and py are in room coordinates, so the band moves with the camera: at camera y 300
  // and Altezza 800 it runs from 419 to 1100. The part of a card scrolled above the band takes no
  // tap.
  if (!ContentBand{camY + 119, camY + gl.Altezza}.contains(py)) return;
  pressedFrames_ = kPressedFrames;
  openContentLink(app(), LinkGoTo);
}

void LinkCard::draw(Renderer& r) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const bool down = pressed();
  r.drawRect(x, y, x + w, y + h, down ? kPremuto : kWhite);
  if (TestoPrincipale != "none" && placed_)
    r.drawText(titleX_, titleY_, TestoPrincipale,
               TextStyle{.font = "OpenSans18", .color = down ? kWhite : kit::kGrigioInchiostro, .wrapWidth = titleWrap_,
                         .lineSep = kTitleLines, .scale = kTitleScale});
  // The badge, a square as wide as its picture, in the bottom right corner.
  const float b = pictureW(app(), SpritePlayStore);
  // A picture width of 0 leaves out both the badge and its plate.
  if (b > 0) {
    r.drawRect(x + w - b, y + h - b, x + w, y + h, PlacchettaVerde_COLOR);
    kit::drawCentred(app(), r, SpritePlayStore, x + w - b / 2, y + h - b / 2, 0);
  }
  // Soft shadow.
  r.drawLine(x, y - 0.5f, x + w, y - 0.5f, 1, kBlack, 0.1f);
  r.drawLine(x - 0.5f, y, x - 0.5f, y + h, 1, kBlack, 0.2f);
  r.drawLine(x + w + 0.5f, y, x + w + 0.5f, y + h, 1, kBlack, 0.2f);
  r.drawLine(x, y + h + 0.5f, x + w, y + h + 0.5f, 1, kBlack, 0.2f);
  r.drawLine(x, y + h + 1.5f, x + w, y + h + 1.5f, 1, kBlack, 0.15f);
  r.drawLine(x, y + h + 2.5f, x + w, y + h + 2.5f, 1, kBlack, 0.1f);
  r.drawLine(x, y + h + 3.5f, x + w, y + h + 3.5f, 1, kBlack, 0.05f);
}

// ---- OBJ_ITEM_HOME_MEZZI_GOLINK ----

void OBJ_ITEM_HOME_MEZZI_GOLINK::create() {
  LinkCard::create();
  // This is the same formula as placcaPiccolaW(), which spaces the grid; the two have to change
  // together or the cards overlap or stand unevenly.
  width = (g().AreaSinistra - 75) / 2;
  height = kAppCardH;
  // Any platform but iOS gets the Android badge, also one where appLink() picks the web page.
  const bool ios = app().device().platform() == PlatformKind::Ios;
  SpritePlayStore = ios ? kBadgeIos : kBadgeAndroid;
  PlacchettaVerde_COLOR = ios ? kPlateIos : kit::kVerdeOliva;
}

void OBJ_ITEM_HOME_MEZZI_GOLINK::setup() {
  const float w = static_cast<float>(width);
  const float ih = pictureH(app(), SpriteIcona);
  // A picture 160 high is centred at y + 100 and ends at y + 180; the title starts 40 under it, at
  // y + 220, with 20 free on both sides.
  place(x + w / 2, y + 20 + ih / 2, x + 20, y + 20 + ih + 40, w - 40);
}

// ---- OBJ_ITEM_HOME_VIDEO_GOLINK ----

void OBJ_ITEM_HOME_VIDEO_GOLINK::create() {
  LinkCard::create();
  width = g().AreaSinistra - 50;
  height = kVideoRowH;
}

void OBJ_ITEM_HOME_VIDEO_GOLINK::setup() {
  const float pw = pictureW(app(), SpriteIcona), ph = pictureH(app(), SpriteIcona);
  // The title stands right of the picture, level with its top: a picture 160 wide is centred at x
  // + 100 and the title starts at x + 200.
  place(x + 20 + pw / 2, y + 20 + ph / 2, x + 20 + pw + 20, y + 20, static_cast<float>(width) - pw - 20);
}

// ---- OBJ_ITEM_HOME_MEZZI_SPRITE ----

void OBJ_ITEM_HOME_MEZZI_SPRITE::draw(Renderer& r) { kit::drawCentred(app(), r, SpriteIcona, x, y, 0); }

// ---- OBJ_ITEM_APP ----

void OBJ_ITEM_APP::create() {
  DeferredSetup::create();
  width = g().AreaSinistra - 50;
}

// AltezzaTesto has to be filled in before setup() runs. A text 80 high gives a row of 250, with
// the price at y + 215.
void OBJ_ITEM_APP::setup() { height = AltezzaTesto + 170; }

void OBJ_ITEM_APP::globalRelease(float px, float py) {
  const AppGlobals& gl = g();
  if (gl.PulsantiAttivi != 1 || !HitRect::holdingTopLeftOfSize(x, y, width, height).contains(px, py)) return;
  const double camY = runtime().camera().y;
  // The band stops 100 above the bottom of the view, unlike a LinkCard's, so a release down there
  // does nothing.
  if (!ContentBand{camY + 119, camY + gl.Altezza - 100}.contains(py)) return;
  // Leaving before the event keeps a row without a link from being counted as opened.
  if (LinkApp == "none" || LinkApp.empty()) return;
  analyticsEvent(app(), "ApertaRisorsa");
  openContentLink(app(), LinkApp);
}

void OBJ_ITEM_APP::draw(Renderer& r) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  r.drawRect(x, y, x + w, y + h, kWhite);
  if (TestoApp != "none") {
    r.drawRect(x, y, x + w, y + 100, kit::kGrigioSfondo);
    kit::drawCentred(app(), r, SpriteApp, x + w / 2, y + 50, 0);
    r.drawText(x + 20, y + 120, TestoApp,
               TextStyle{.font = "OpenSans18", .color = kBlack, .wrapWidth = w - 30, .lineSep = 35});
    if (Prezzo != "none")
      r.drawText(x + w - 15, y + 135 + static_cast<float>(AltezzaTesto), Prezzo,
                 TextStyle{.font = "OpenSans18", .color = kit::kVerdeScuro, .halign = HAlign::Right, .scale = 0.7f});
  }
  r.drawRect(x, y + h, x + w, y + h + 3, kit::kGrigioRiga);
}
