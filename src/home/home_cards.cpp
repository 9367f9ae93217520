/*
 * Draws the cards of the home column and turns a release on one into a screen change or an opened
 * link. release() lets a tap through only inside the tap band and with no change pending, then
 * calls the card's onTap(), which starts the change, in most cards after writing shared globals.
 * Each create() calls its base first and sets default sizes that the creator can overwrite; step()
 * keeps the hit box at the current size.
 */
#include "home/home_cards.h"

#include "kit/draw.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "kit/transitions.h"

namespace {

constexpr float kTop = 150;        // the coloured top of a card
constexpr float kBandMargin = 40;  // taps under the top bar start this far below it
constexpr float kSmallHeight = 150, kSmallDetailsHeight = 200;
constexpr float kSectionHeight = 250;

constexpr Color kTestoDettagli{25, 165, 195};

constexpr const char* kSprCerchio = "SPR_CERCHIO_PULITO";

TextStyle titleStyle(VAlign v = VAlign::Top) {
  return TextStyle{.font = "OpenSans18", .color = kit::kGrigioInchiostro, .valign = v};
}

TextStyle subStyle(HAlign h, VAlign v) {
  return TextStyle{.font = "OpenSans18", .color = kit::kVerdeScuro, .halign = h, .valign = v, .scale = 0.8f};
}

}  // namespace

// ---- the family ----

void HomeCard::create() {
  DeferredSetup::create();
  // The creation x of 25 leaves 25 free on the other side too: an AreaSinistra of 450 gives 400,
  // from 25 to 425.
  LarghezzaPlacca = g().AreaSinistra - 50;
}

void HomeCard::step() {
  // The creator sets the size after create(); the hit box follows it.
  hitLeft = 0;
  hitTop = 0;
  hitWidth = static_cast<float>(LarghezzaPlacca);
  hitHeight = static_cast<float>(AltezzaPlacca);
}

// The band moves with the camera because releaseY is in content coordinates: with the camera at
// 500 it runs from 540 + kTopBar to 500 + Altezza.
bool HomeCard::tapCounts(double releaseY) const {
  const AppGlobals& gl = g();
  const double camY = runtime().camera().y;
  const ContentBand band{camY + kit::kTopBar + kBandMargin, camY + gl.Altezza};
  return inputOpen(gl) && band.contains(releaseY);
}

// One tap starts at most one screen change: while a card's expansion (or any transition) is on
// its way to its screen, further releases on the column do nothing.
void HomeCard::release(float /*px*/, float py) {
  if (tapCounts(py) && !screenChangePending(runtime())) onTap();
}

void HomeCard::drawBody(Renderer& r, Color tint) const {
  r.drawRect(x, y, x + static_cast<float>(LarghezzaPlacca), y + static_cast<float>(AltezzaPlacca), tint);
}

void HomeCard::drawColouredTop(Renderer& r) const {
  r.drawRect(x, y, x + static_cast<float>(LarghezzaPlacca), y + kTop, ColoreRettangolo);
}

void HomeCard::drawPicture(Renderer& r, const std::string& name) const {
  if (name.empty()) return;
  kit::drawCentred(app(), r, name, x + static_cast<float>(LarghezzaPlacca) / 2, y + kTop / 2, 0);
}

void HomeCard::drawTitle(Renderer& r) const { r.drawText(x + 20, y + 165, TestoPrincipale, titleStyle()); }

void HomeCard::drawSubText(Renderer& r) const {
  r.drawText(x + static_cast<float>(LarghezzaPlacca) - 20, y + static_cast<float>(AltezzaPlacca) - 15, SottoTesto,
             subStyle(HAlign::Right, VAlign::Bottom));
}

void HomeCard::drawPlayButton(Renderer& r) const {
  const float cx = x + static_cast<float>(LarghezzaPlacca) - 46, cy = y + 105;
  kit::drawCentred(app(), r, kSprCerchio, cx, cy, 0);
  kit::drawCentred(app(), r, kit::kSprPlay, cx, cy, 0, 0, kit::kArgento);
}

// The small cards and their header pass false for underShadow: they touch each other, and the
// closer below them draws one shadow for the whole group.
void HomeCard::drawOutline(Renderer& r, bool underShadow) const {
  const float x2 = x + static_cast<float>(LarghezzaPlacca), y2 = y + static_cast<float>(AltezzaPlacca);
  r.drawLine(x, y - 1, x2, y - 1, 1, kBlack, 0.1f);
  r.drawLine(x, y, x, y2, 1, kBlack, 0.2f);
  r.drawLine(x2, y, x2, y2, 1, kBlack, 0.2f);
  r.drawLine(x, y2, x2, y2, 1, kBlack, 0.2f);
  if (underShadow) drawUnderShadow(r);
}

void HomeCard::drawUnderShadow(Renderer& r) const {
  const float x2 = x + static_cast<float>(LarghezzaPlacca), y2 = y + static_cast<float>(AltezzaPlacca);
  constexpr float kShadow[3] = {0.15f, 0.1f, 0.05f};
  // Three fading lines below the card, outside its height: at y + 271 to y + 273 for a 270-high
  // card, within the 20 the column leaves free.
  for (int i = 0; i < 3; ++i) r.drawLine(x, y2 + 1 + i, x2, y2 + 1 + i, 1, kBlack, kShadow[i]);
}

void HomeCard::drawIconCard(Renderer& r, const std::string& icon) const {
  drawBody(r);
  drawColouredTop(r);
  drawPicture(r, icon);
  drawTitle(r);
  drawSubText(r);
  drawOutline(r, true);
}

// Being defined here, the template can only be used by this file's cards. The start y is turned
// from content into screen coordinates: a card at 600 with the camera at 400 starts at 600 + 150 -
// 400 = 350. The picture is passed in because icon cards keep theirs in SpriteIcona.
template <class T>
T* HomeCard::expand(ScreenId target, const std::string& picture) {
  auto* t = runtime().create<T>(25, y + kTop - runtime().camera().y);
  t->Stanza = target;
  t->SpriteProgramma = picture;
  t->TestoPrincipale = TestoPrincipale;
  t->SottoTesto = SottoTesto;
  t->ColoreRettangoloA = ColoreRettangolo;
  return t;
}

void HomeCard::sizeTarget(ScreenId target, double height) const { setOpeningHeight(app(), target, height); }

// ---- the big program card ----

void OBJ_ITEM_HOME_ALLENAMENTO::draw(Renderer& r) {
  drawBody(r);
  drawColouredTop(r);
  if (hasProgram()) {
    drawPicture(r, SpriteProgramma);
    drawTitle(r);
    drawPlayButton(r);
    drawSubText(r);
  }
  drawOutline(r, true);
}

void OBJ_ITEM_HOME_ALLENAMENTO::onTap() {
  g().GlobalProgrammaCorrente = IdProgramma;
  g().GlobalYview = 0;  // a program or day opens at its top, whatever a preview left
  expand<OBJ_ANIMA_AREA_SINISTRA>(StanzaTarget, SpriteProgramma);
}

// ---- the small program card ----

void OBJ_ITEM_HOME_ALLENAMENTO_SMALL::create() {
  HomeCard::create();
  AltezzaPlacca = kSmallHeight;
}

// Can't be decided in create(), as the plan fills DettagliProgramma only afterwards. The plan's
// steps have to agree with the result: it moves QuiY by 150 for P73 and P74 and by 200 for P75,
// whatever the texts hold.
void OBJ_ITEM_HOME_ALLENAMENTO_SMALL::setup() {
  AltezzaPlacca = DettagliProgramma.empty() ? kSmallHeight : kSmallDetailsHeight;
}

void OBJ_ITEM_HOME_ALLENAMENTO_SMALL::draw(Renderer& r) {
  drawBody(r);
  const float w = static_cast<float>(LarghezzaPlacca), h = static_cast<float>(AltezzaPlacca);
  r.drawCircle(x + 53, y + 75, 35, ColoreRettangolo);
  kit::drawCentred(app(), r, kit::kSprPlay, x + 53, y + 75, 0);
  r.drawText(x + 116, y + 58, TestoPrincipale, titleStyle(VAlign::Middle));
  r.drawText(x + 116, y + 92, SottoTesto, subStyle(HAlign::Left, VAlign::Middle));
  if (!DettagliProgramma.empty()) {
    // Measured from the lower edge: at 200 high the box spans y + 130 to y + 190 and clears the
    // circle, which ends at y + 110. That is why a details text needs the extra 50.
    r.drawRect(x + 10, y + h - 70, x + w - 10, y + h - 10, kit::kGrigioPagina);
    r.drawText(x + w / 2, y + h - 45, DettagliProgramma,
               TextStyle{.font = "OpenSans18", .color = kTestoDettagli, .halign = HAlign::Center,
                         .valign = VAlign::Middle, .wrapWidth = w, .lineSep = 30, .scale = 0.7f});
  }
  drawOutline(r, false);
}

void OBJ_ITEM_HOME_ALLENAMENTO_SMALL::onTap() {
  g().GlobalProgrammaCorrente = IdProgramma;
  g().GlobalYview = 0;
  expand<OBJ_ANIMA_AREA_SINISTRA_SMALL>(StanzaTarget, SpriteProgramma);
}

// ---- the group closer and the group header ----

void OBJ_ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL::create() {
  HomeCard::create();
  AltezzaPlacca = 1;
}

// No body: with a height of 1 the shadow falls at y + 2 to y + 4, right under the last small card,
// which ends at y.
void OBJ_ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL::draw(Renderer& r) { drawUnderShadow(r); }

void OBJ_ITEM_HOME_TESTATA::create() {
  HomeCard::create();
  AltezzaPlacca = 200;
  SpriteProgramma = kSprTestataHome;
}

void OBJ_ITEM_HOME_TESTATA::draw(Renderer& r) {
  drawBody(r, kit::kGrigioSfondo);
  drawColouredTop(r);
  drawPicture(r, SpriteProgramma);
  // Centred on the strip below the coloured top: at 200 high, y + 175 lies midway between 150 and
  // 200.
  r.drawText(x + 20, y + static_cast<float>(AltezzaPlacca) - 25, TestoPrincipale,
             TextStyle{.font = "OpenSans14bold", .color = kit::kGrigio, .valign = VAlign::Middle,
                       .wrapWidth = static_cast<float>(LarghezzaPlacca) - 40});
  drawOutline(r, false);
}

// ---- the section cards ----

void HomeRoomCard::create() {
  HomeCard::create();
  // Both are defaults for the creator to replace: the plan raises the card's height to 270, and
  // the diet card's AltezzaRoom to 1030.
  AltezzaPlacca = kSectionHeight;
  AltezzaRoom = g().Altezza;
}

void OBJ_ITEM_HOME_SPECIALE::draw(Renderer& r) {
  drawBody(r);
  drawColouredTop(r);
  if (hasProgram()) {
    if (app().assets().isSprite(SpriteProgramma)) drawPicture(r, SpriteProgramma);
    drawTitle(r);
    drawSubText(r);
  }
  drawOutline(r, true);
}

void OBJ_ITEM_HOME_SPECIALE::onTap() {
  g().GlobalProgrammaCorrente = IdProgramma;
  sizeTarget(IdRoom, AltezzaRoom);
  expand<OBJ_ANIMA_AREA_SINISTRA>(IdRoom, SpriteProgramma);
  g().ColoreHeader = ColoreRettangolo;
}

void OBJ_ITEM_HOME_GOROOM::draw(Renderer& r) { drawIconCard(r, SpriteIcona); }

void OBJ_ITEM_HOME_GOROOM::onTap() {
  g().GlobalYview = 0;  // the catalogue opens at its top
  sizeTarget(IdRoom, AltezzaRoom);
  expand<OBJ_ANIMA_AREA_SINISTRA>(IdRoom, SpriteIcona);
}

void OBJ_ITEM_HOME_GOLINK::create() {
  HomeCard::create();
  AltezzaPlacca = kSectionHeight;
}

void OBJ_ITEM_HOME_GOLINK::draw(Renderer& r) { drawIconCard(r, SpriteIcona); }

void OBJ_ITEM_HOME_GOLINK::onTap() { app().urls().open(IdLink, "_blank"); }

void OBJ_ITEM_HOME_FANPAGE::setup() { SpriteProgramma = kSprTestataHome; }

void OBJ_ITEM_HOME_FANPAGE::draw(Renderer& r) {
  drawBody(r);
  // The picture is stretched over the 150-high top in place of the colour; without a known sprite
  // the white body shows there.
  if (!SpriteProgramma.empty() && app().assets().isSprite(SpriteProgramma))
    r.drawSpriteStretched(SpriteProgramma, 0, x, y, static_cast<float>(LarghezzaPlacca), kTop);
  if (hasProgram()) drawTitle(r);
  drawOutline(r, true);
}

void OBJ_ITEM_HOME_FANPAGE::onTap() {
  g().GlobalProgrammaCorrente = IdProgramma;
  sizeTarget(IdRoom, AltezzaRoom);
  runtime().gotoRoom(IdRoom);
}

// A new card class belongs in this list; the bases HomeCard and HomeRoomCard have no kName and
// stay out.
void registerHomeCards(Runtime& rt) {
  rt.registerClasses<OBJ_ITEM_HOME_ALLENAMENTO, OBJ_ITEM_HOME_ALLENAMENTO_SMALL,
                     OBJ_ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL, OBJ_ITEM_HOME_TESTATA, OBJ_ITEM_HOME_SPECIALE,
                     OBJ_ITEM_HOME_GOROOM, OBJ_ITEM_HOME_GOLINK, OBJ_ITEM_HOME_FANPAGE>();
}
