/*
 * Lays out overlay screens: a centred card in a coloured frame and, for list screens, a scrolling
 * list between a title strip and a bottom button. OverlayCard::of supplies the same bounds to
 * drawing, hit tests and rows. Rows are added from top to bottom, each moving QuiY down by its
 * height, and finishList then turns the final QuiY into the content height. draw paints the parts
 * that scroll, drawGui those that stay in place.
 */
#include "kit/overlay_screen.h"

#include <algorithm>

#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "kit/overlay_frame.h"
#include "kit/screen_frame.h"
#include "kit/style.h"

namespace {
constexpr float kStripTop = 50, kStripBottom = 94;
constexpr float kBandAbove = 140;  // bottom band: Altezza - 140 to Altezza - 40
// Both are measured up from Altezza: at 640 the button runs from 515 to 585, inside the band from
// 500 to 600.
constexpr float kButtonAbove = 125, kButtonBelow = 55;
}  // namespace

// With Larghezza 400, GlobalMezzoOverlay 180 and Altezza 640 the card runs from x 20 to 380 and
// from y 40 to 600.
OverlayCard OverlayCard::of(const AppGlobals& g) {
  OverlayCard c;
  c.centre = static_cast<float>(g.Larghezza / 2);
  c.left = c.centre - static_cast<float>(g.GlobalMezzoOverlay);
  c.right = c.centre + static_cast<float>(g.GlobalMezzoOverlay);
  c.width = c.right - c.left;
  c.top = 40;
  c.bottom = static_cast<float>(g.Altezza) - 40;
  return c;
}

// ---- OverlayScreen ----

OBJ_OVERLAY_NEW* OverlayScreen::buildOverlayFrame(const FrameParts& parts) {
  Runtime& rt = runtime();
  if (parts.viewSetter) rt.createByName("OBJ_SCRIPT_VIEW_SX");
  // A null backObject adds no separate back key object; OBJ_CHIUDI, when created, handles the key
  // itself except on ROOM_USCITA.
  if (parts.backObject) rt.createByName(parts.backObject);
  if (parts.closeButton) rt.createByName("OBJ_CHIUDI");
  auto* frame = rt.create<OBJ_OVERLAY_NEW>(0, 0);
  frame->ColorOvelay = parts.frame;
  return frame;
}

// ---- OverlayListScreen ----

float OverlayListScreen::buttonTop() const { return static_cast<float>(g().Altezza) - kButtonAbove; }
float OverlayListScreen::fixedFootFrom(const AppGlobals& gl) const { return static_cast<float>(gl.Altezza) - kBandAbove; }
float OverlayListScreen::buttonBottom() const { return static_cast<float>(g().Altezza) - kButtonBelow; }

void OverlayListScreen::draw(Renderer& r) {
  const OverlayCard c = card();
  const Camera& cam = runtime().camera();
  // The plate moves at half the speed of the list; the page slides over it.
  const float plateTop = cam.y / 2 + 90;
  // These are content coordinates: at camera y 100 the plate's top is 140, so 40 on screen, where
  // a part scrolling at full speed would be at -10.
  r.drawRect(c.left, plateTop, c.right, plateTop + look.plateHeight, look.plate);
  if (look.icon) {
    float turn = look.turningIcon ? cam.y / 2 : 0;
    kit::drawCentred(app(), r, look.icon, c.centre, plateTop + look.plateHeight / 2, 0, turn);
  }
  // The page reaches at least the bottom of the view, so a room shorter than the view leaves no
  // gap under it.
  const float pageBottom = std::max(static_cast<float>(runtime().roomHeight()), cam.y + cam.height);
  r.drawRect(c.left, look.pageTop, c.right, pageBottom, kit::kGrigioSfondo);
  r.drawRect(c.left, look.pageTop, c.right, look.pageTop + 1, kit::kArgento);
}

void OverlayListScreen::drawGui(Renderer& r) {
  const OverlayCard c = card();
  const float a = static_cast<float>(g().Altezza);
  // Fixed title strip.
  r.drawRect(c.left, kStripTop, c.right, kStripBottom, kWhite);
  r.drawRect(c.left, kStripBottom, c.right, kStripBottom + 1, kit::kGrigioRiga);
  if (!look.title.empty())
    r.drawText(c.centre, (kStripTop + kStripBottom) / 2, look.title,
               TextStyle{.font = "OpenSans14bold", .color = kBlack, .alpha = 0.6f, .halign = HAlign::Center,
                         .valign = VAlign::Middle});
  // Fixed bottom band with its button.
  r.drawRect(c.left, a - kBandAbove, c.right, a - 40, kWhite);
  r.drawRect(c.left, a - kBandAbove, c.right, a - kBandAbove + 1, kit::kGrigioRiga);
  r.drawRect(c.left + 15, buttonTop(), c.right - 15, buttonBottom(), look.buttonColor);
  r.drawText(c.centre, (buttonTop() + buttonBottom()) / 2, look.buttonText,
             TextStyle{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle});
}

void OverlayListScreen::globalRelease(float x, float y) {
  if (!inputOpen(g())) return;
  const OverlayCard c = card();
  const Camera& cam = runtime().camera();
  // The button is drawn in screen coordinates but the tap arrives in content coordinates, hence
  // the camera. buttonInset narrows only the tap area; the drawn button keeps its 15.
  if (HitRect{cam.x + c.left + look.buttonInset, cam.y + buttonTop(), cam.x + c.right - look.buttonInset,
              cam.y + buttonBottom()}
          .contains(x, y))
    bottomButton();
}

OBJ_ITEM_SETTING* OverlayListScreen::addRow(std::string text, int routine, int icon) {
  auto* row = runtime().create<OBJ_ITEM_SETTING>(card().left + 25, static_cast<float>(QuiY));
  row->ScriptDaEseguire = routine;
  row->IconaDestra = icon;
  // Measured at the width the row wraps it, so the row always holds its text.
  row->AltezzaTesto = OBJ_ITEM_SETTING::measure(app().renderer(), text, row->textWrap());
  // Moved only now, because the measuring above still needs the text.
  row->TestoItem = std::move(text);
  QuiY += row->height();
  return row;
}

// Takes its height from the caller and measures nothing, so the text must fit the height given.
OBJ_ITEM_TITOLO_SOCIAL* OverlayListScreen::addTitle(std::string text, double height) {
  auto* row = runtime().create<OBJ_ITEM_TITOLO_SOCIAL>(card().left + 25, static_cast<float>(QuiY));
  row->TestoTitolo = std::move(text);
  row->AltezzaPlacca = height;
  QuiY += height;
  return row;
}

// Call it after the last row: rows added later would not be part of the height.
void OverlayListScreen::finishList(double bottomMargin) { ScreenFrame::contentHeight(*this, QuiY + bottomMargin); }

void OverlayListScreen::bottomButton() {
  const ScreenId here = runtime().currentRoom();
  // Room 6 is used when StanzaPrecedente names this very screen, so the button never reopens it.
  // It changes room directly, without goBack's stopping of sounds.
  runtime().gotoRoom(g().StanzaPrecedente != here ? g().StanzaPrecedente : 6);
}
