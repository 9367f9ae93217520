/*
 * Builds a page of titles and link rows once, in create(), and afterwards handles only its two
 * bottom buttons. The rows are objects made through the runtime and given their text, kind and
 * link here. drawGui paints the buttons in screen space, while globalRelease works out the same
 * boxes again with the camera added, so a change to their geometry has to be made in both. txt_
 * must be filled before SCR_ROOM_END, which reads it.
 */
#include "settings/obj_ads_end.h"

#include "core/config.h"
#include "core/screen_table.h"
#include "engine/hit_rect.h"
#include "kit/list_rows.h"
#include "kit/style.h"

namespace {
constexpr float kButtonH = 90;
constexpr float kRowX = 25;
constexpr double kRowH = 60;
constexpr double kTitleH = 50;
}  // namespace

void OBJ_ADS_END::create() {
  txt_ = SCR_TXT_ROOM_END(g().GlobalLingua);
  g().GlobalYview = 0;  // the next main screen opens at its top
  // No view setter of its own: the page shows from its top, the logical screen wide.
  Camera& cam = runtime().camera();
  cam.x = 0;
  cam.y = 0;
  runtime().setRoomBackground(runtime().currentRoom(), kit::kGrigioMenu);
  SCR_ROOM_END();
}

void OBJ_ADS_END::SCR_ROOM_END() {
  const LinkEsterni links = SCR_DATA_LINK_ESTERNI(app());
  Runtime& rt = runtime();
  auto title = [&](const std::string& text, float y) {
    auto* t = rt.create<OBJ_ITEM_TITOLO_SOCIAL>(kRowX, y);
    t->TestoTitolo = text;
    t->AltezzaPlacca = kTitleH;
    t->Carattere = 2;
    t->ColoreFont = kWhite;
  };
  auto row = [&](const std::string& text, const char* kind, std::string_view link, float y) {
    auto* r = rt.create<OBJ_ITEM_SOCIAL>(kRowX, y);
    r->TestoItem = text;
    r->TipoItem = kind;
    r->LinkItem = std::string(link);
    r->AltezzaItem = kRowH;
  };
  // Entries sit 71 apart, from 54 to 551, so a row 60 high leaves a gap of 11. The positions are
  // written out, so inserting an entry means moving all those after it.
  title(txt_.TxtTitoSeguici, 54);
  row(std::string(links.TxtPortale), "LINK", links.TxtLinkPortale, 125);
  row(txt_.TxtYoutube, "LINK", links.TxtLinkYoutube, 196);
  row(txt_.TxtGoogle, "LINK", links.TxtLinkGoogle, 267);
  row(txt_.TxtFacebook, "LINK", links.TxtLinkFacebook, 338);
  row(txt_.TxtTwitter, "LINK", links.TxtLinkTwitter, 409);
  title(txt_.TxtUtile, 480);
  // This row has no address to open: its link is the word "none" and its kind sets it apart from
  // the LINK rows.
  row(txt_.TxtConsiglia, "SHARE", "none", 551);
}

float OBJ_ADS_END::buttonTop() const { return static_cast<float>(g().Altezza) - 100; }
// With Larghezza 480 the width is 225: the left button covers 10 to 235 and the right one 245 to
// 470, leaving 10 between them and at each side.
float OBJ_ADS_END::buttonWidth() const { return static_cast<float>(g().Larghezza) / 2 - 15; }
float OBJ_ADS_END::stayLeft() const { return static_cast<float>(g().Larghezza) / 2 + 5; }

// Releases anywhere, whatever the input gates say.
void OBJ_ADS_END::globalRelease(float x, float y) {
  const Camera& cam = runtime().camera();
  const float a = static_cast<float>(g().Altezza), w = static_cast<float>(g().Larghezza);
  // With Altezza 800 the boxes run from 700 to 790 below the camera's top, the same 90 as
  // kButtonH.
  const float top = cam.y + a - 100, bottom = cam.y + a - 10;
  // Left ends the app, right goes home; a release in the gap between them does neither.
  if (HitRect{cam.x + 10, top, cam.x + w / 2 - 5, bottom}.contains(x, y)) runtime().requestEnd();
  else if (HitRect{cam.x + w / 2 + 5, top, cam.x + w - 10, bottom}.contains(x, y))
    runtime().gotoRoom(ROOM_MAIN_HOME);
}

void OBJ_ADS_END::draw(Renderer& r) {
  r.drawText(25, 17, txt_.TxtGrazie,
             TextStyle{.font = "OpenSans18", .color = kWhite, .wrapWidth = static_cast<float>(g().Larghezza) - 60,
                       .lineSep = 33});
}

void OBJ_ADS_END::drawGui(Renderer& r) {
  const float top = buttonTop(), w = buttonWidth();
  r.drawRect(10, top, 10 + w, top + kButtonH, kit::kRosa);
  r.drawRect(stayLeft(), top, stayLeft() + w, top + kButtonH, kit::kVerdeBarra);
  const TextStyle label{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  r.drawText(10 + w / 2, top + kButtonH / 2, txt_.TxtChiudi, label);
  r.drawText(stayLeft() + w / 2, top + kButtonH / 2, txt_.TxtRitorna, label);
}
