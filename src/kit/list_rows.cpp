/*
 * Draws the section titles and tappable rows of list screens and carries out what a tapped row
 * stands for. A release must pass the input gates, the row's rectangle and the fixed bands; it can
 * then raise the flash and arm a short timer, and the action runs from timer(), not from the
 * release itself. A settings row also answers routineArgs() for the routine it starts. The share
 * action locks taps under a veil until a second timer ends.
 */
#include "kit/list_rows.h"

#include <algorithm>
#include <charconv>

#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/fixed_bands.h"
#include "kit/style.h"

namespace {

// Creators' text heights: OpenSans18 with the rows' 30-unit lines.
TextStyle rowText(Color c, float alpha, double wrap) {
  return TextStyle{.font = "OpenSans18", .color = c, .alpha = alpha, .halign = HAlign::Left, .valign = VAlign::Middle,
                   .wrapWidth = static_cast<float>(wrap), .lineSep = static_cast<float>(OBJ_ITEM_SETTING::kLineSep)};
}

}  // namespace

// ---- DeferredSetup ----

void DeferredSetup::create() { setTimer(kit::kSetupTimer, 1); }

// create() arms the setup timer for one frame, and other numbers go on to onTimer(). A subclass
// must not use kSetupTimer for its own work, since that number always leads to setup().
void DeferredSetup::timer(int n) {
  if (n == kit::kSetupTimer) setup();
  else onTimer(n);
}

// ---- OBJ_ITEM_TITOLO_SOCIAL ----

void OBJ_ITEM_TITOLO_SOCIAL::draw(Renderer& r) {
  if (TestoTitolo == "none") return;
  // The 37 is half of 60 plus 7, whatever the row's height. The wrap keeps the title inside a
  // panel narrower than the column too (an overlay on a slim phone): as much margin right as left.
  const float wrap = std::min(static_cast<float>(g().AreaSinistra - 50), static_cast<float>(g().Larghezza) - 2 * x);
  r.drawText(x, y + 37, TestoTitolo,
             TextStyle{.font = Carattere == 2 ? "OpenSans18" : "OpenSans14bold", .color = ColoreFont, .alpha = 0.4f,
                       .halign = HAlign::Left, .valign = VAlign::Middle, .wrapWidth = wrap, .lineSep = 30});
}

// ---- OBJ_ITEM_SETTING ----

double OBJ_ITEM_SETTING::measure(Renderer& r, std::string_view text, double wrapWidth) {
  // Measures with the same style draw() uses, so the height matches the drawn lines only when
  // wrapWidth equals the row's textWrap().
  return r.textHeight(text, rowText(kBlack, 1, wrapWidth));
}

void OBJ_ITEM_SETTING::create() {
  openTapsUnlessLocked(g());
  width = g().GlobalOverlayW - 50;
}

void OBJ_ITEM_SETTING::step() {
  // A closed tap gate removes the flash only; a row timer already armed still runs its routine.
  if (g().PulsantiAttivi == 0) flash_.clear();
}

void OBJ_ITEM_SETTING::globalRelease(float px, float py) {
  if (!inputOpen(g()) || !HitRect::holdingTopLeftOfSize(x, y, width, height()).contains(px, py)) return;
  if (!onScrollingContent(app(), py)) return;
  flash_.raise();
  // Stored at the release, so it is in place when the routine runs two frames later. An empty
  // field leaves the global value as it was.
  if (!VariabileTemporanea.empty()) g().VariabileTemporanea = VariabileTemporanea;
  setTimer(kRowActionTimer, kRowActionFrames);  // a second release re-arms it: the routine runs once
}

void OBJ_ITEM_SETTING::timer(int n) {
  if (n != kRowActionTimer) return;
  flash_.clear();
  app().routines().run(ScriptDaEseguire, app(), this);
}

RoutineArgs OBJ_ITEM_SETTING::routineArgs(int number) const {
  RoutineArgs a;
  // These two are filled in whatever the routine's number; the remaining fields depend on the
  // tests below.
  a.RoomGoto = RoomGoto;
  a.QualeUrlAprire = QualeUrlAprire;
  if (number >= 163 && number <= 166) a.screen = RoomGoto;
  if (number == 131) {
    a.colour = LocalColoreBarraMenu;
    a.colour2 = LocalColoreScritteMenu;
  }
  if (number == 132) a.style = LocalQualeMenu;
  if (number == 133) a.style = LocalQualeBarraStart;
  return a;
}

void OBJ_ITEM_SETTING::draw(Renderer& r) {
  if (TestoItem == "none") return;
  const double h = height();
  const float w = static_cast<float>(width), fh = static_cast<float>(h);
  r.drawRect(x, y, x + w, y + fh, kWhite);
  if (IconaDestra != kNoIcon) {
    // An IconaDestra value that is neither tick nor chevron leaves the pointer null, and no
    // picture is drawn.
    const char* icon = IconaDestra == kTick ? kit::kSprTick : IconaDestra == kChevron ? kit::kSprChevron : nullptr;
    if (icon) kit::drawCentred(app(), r, icon, x + w - 50, y + fh / 2, 0, 0, kit::kTealIcona);
  }
  r.drawText(x + 25, y + fh / 2, TestoItem, rowText(ColoreTesto, 1, textWrap()));
  r.drawRect(x, y + fh - 1, x + w, y + fh, kit::kGrigioRiga);
  // Painted last so the silver also covers the text and icon. One tap gives an opacity of 0.3; a
  // second before the timer fires gives 0.6.
  if (flash_.alpha() > 0) r.drawRect(x, y, x + w, y + fh, kit::kArgento, static_cast<float>(flash_.alpha()));
}

// ---- OBJ_ITEM_SOCIAL ----

void OBJ_ITEM_SOCIAL::create() { width = g().AreaSinistra - 50; }

void OBJ_ITEM_SOCIAL::step() {
  if (g().PulsantiAttivi == 0) flash_.clear();
}

void OBJ_ITEM_SOCIAL::globalRelease(float px, float py) {
  if (!inputOpen(g()) || !HitRect::holdingTopLeftOfSize(x, y, width, AltezzaItem).contains(px, py) ||
      !onScrollingContent(app(), py))
    return;
  // The action's bounds follow the camera because py is in content coordinates: with the camera at
  // 200, Altezza 1000 and SAFE_AREA 0, it takes releases between 319 and 1126.
  const double camY = runtime().camera().y, a = g().Altezza;
  if (ContentBand{50, camY + a - 140}.contains(py)) flash_.raise();
  // The row acts only below the top bar and header and above the screen's fixed bottom.
  if (ContentBand{camY + 119, camY + a - 74 - SAFE_AREA}.contains(py)) setTimer(kRowActionTimer, kRowActionFrames);
}

void OBJ_ITEM_SOCIAL::timer(int n) {
  // Gives back the one lock taken when the veil went up. Taps reopen here only if no other owner
  // still holds a lock.
  if (n == kVeilTimer) {
    veil_ = false;
    unlockTaps(g());
    return;
  }
  if (n != kRowActionTimer) return;
  flash_.clear();
  if (TipoItem == "LINK") {
    app().urls().open(LinkItem, "_top");
  } else if (TipoItem == "ROOM") {
    int room = 0;
    // LinkItem counts as a room number only when the parse succeeds and uses up the whole text:
    // "12" opens room 12, while "12b" is passed on as a room name.
    auto [end, ec] = std::from_chars(LinkItem.data(), LinkItem.data() + LinkItem.size(), room);
    if (ec == std::errc() && end == LinkItem.data() + LinkItem.size()) runtime().gotoRoom(room);
    else runtime().gotoRoom(std::string_view(LinkItem));
  } else if (TipoItem == "SHARE") {
    // The veil holds every tap of the screen for 30 frames, whatever the dialog does.
    if (!veil_) lockTaps(g());
    // A further share while the veil is up finds this flag set: it re-arms the timer but takes no
    // second lock, which the single unlockTaps() in timer() would leave held.
    veil_ = true;
    setTimer(kVeilTimer, kVeilFrames);
    app().routines().run("SCR_CONDIVIDI_APP_SU_FACEBOOK", app(), this);
  } else if (TipoItem == "SCRIPT") {
    app().routines().run(Script, app(), this);
  }
}

void OBJ_ITEM_SOCIAL::draw(Renderer& r) {
  const float w = static_cast<float>(width), h = static_cast<float>(AltezzaItem);
  r.drawRect(x, y, x + w, y + h, kWhite);
  r.drawCircle(x + circleDx_, y + circleDy_, 35, ColoreCerchio);
  kit::drawCentred(app(), r, SpriteItem, x + circleDx_, y + circleDy_, 36, 0, ColoreIcona);
  kit::drawCentred(app(), r, kit::kSprChevron, x + w - 40, y + 50, 0, 0, kit::kArgento, 0.5f);
  // The text starts 10 units past a square as wide as the row is high. Height 100 and width 400
  // give a start of 110 and a wrap of 230, keeping the last 60 units for the chevron.
  const double textX = AltezzaItem + 10;
  r.drawText(x + static_cast<float>(textX), y + 50, TestoItem, rowText(kBlack, 0.6f, width - textX - 60));
  r.drawRect(x, y + h, x + w, y + h + 1, kit::kGrigioRiga);
  if (flash_.alpha() > 0) r.drawRect(x, y, x + w, y + h, kit::kArgento, static_cast<float>(flash_.alpha()));
}

void OBJ_ITEM_SOCIAL::drawGui(Renderer& r) {
  // The veil belongs to the screen-space layer, so it starts at (0, 0) and needs no camera offset
  // however far the list has scrolled.
  if (!veil_) return;
  const AppGlobals& gl = g();
  r.drawRect(0, 0, static_cast<float>(gl.Larghezza), static_cast<float>(gl.Altezza), kBlack, 0.9f);
  r.drawText(static_cast<float>(gl.AreaSinistra / 2), static_cast<float>(gl.Altezza / 2), "loading...",
             TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}
