/*
 * Shows a notice with three buttons that open the Facebook page, restart the room or return home.
 * create picks the texts and works out a scale for each label, which draw then uses. Labels,
 * colours, scales and hit areas share one index order, and drawing and hit testing read the same
 * kButtonY table, so a change of order must be made in all of them.
 */
#include "home/obj_no_regalo.h"

#include "core/config.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "core/screen_table.h"
#include "home/content_links.h"

namespace {

constexpr Color kBlu{39, 121, 255};
// An x coordinate in the room, not a width counted from kButtonX.
constexpr float kActiveRight = 305;  // the buttons answer up to here, short of their right end
constexpr float kLabelMargin = 10;    // each side of a label on its button

TextStyle labelStyle(float scale) {
  return TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle,
                   .scale = scale};
}

}  // namespace

// Spanish has its own texts; other languages start from the Italian ones.
TxtNoRegalo SCR_TXT_NO_REGALO(std::string_view lingua) {
  if (lingua == "es")
    return {"Este contenido está reservado para los amantes de la página Orvalda",
            "Por ahora, no te encuentras entre los fans. Si lo deseas puedes convertirte en uno e intentarlo de nuevo.",
            "1. Abre la página de Facebook", "2. Compruebalo de nuevo", "No me interesa"};
  TxtNoRegalo t{"Questo contenuto è riservato ai fans della pagina Orvalda",
                "Per ora non sei tra i fans. Se vuoi puoi diventarlo e riprovare.", "1. Apri la pagina Facebook",
                "2. Controlla di nuovo", "Non mi interessa"};
  if (lingua != "it") t.TxtControlla = "2. Contolla di nuovo";
  return t;
}

void OBJ_NO_REGALO::create() {
  txt_ = SCR_TXT_NO_REGALO(g().GlobalLingua);
  // The Spanish labels are longer than the buttons: they shrink to fit rather than run off them.
  const std::string_view labels[3] = {txt_.TxtDiventaFan, txt_.TxtControlla, txt_.TxtChiudi};
  for (int i = 0; i < 3; ++i) {
    const float w = app().renderer().textWidth(labels[i], labelStyle(1));
    // The width is measured at scale 1 and 10 is kept free at both ends. On a button 300 wide a
    // label of 350 gets 280 / 350 = 0.8, while one of 280 or less keeps 1 and is not enlarged.
    labelScale_[i] = w > kButtonW - 2 * kLabelMargin ? (kButtonW - 2 * kLabelMargin) / w : 1;
  }
  runtime().camera().y = static_cast<float>(g().GlobalYview);
}

// Tests the buttons in index order and stops at the first hit, so one release triggers at most one
// action.
void OBJ_NO_REGALO::globalRelease(float px, float py) {
  auto button = [](int k) { return HitRect{kButtonX, kButtonY[k], kActiveRight, kButtonY[k] + kButtonH}; };
  if (button(0).contains(px, py)) {
    openContentLink(app(), SCR_DATA_LINK_ESTERNI(app()).TxtLinkFacebook, "_blank");
  } else if (button(1).contains(px, py)) {
    runtime().restartRoom();
  } else if (button(2).contains(px, py)) {
    runtime().gotoRoom(ROOM_MAIN_HOME);
  }
}

void OBJ_NO_REGALO::draw(Renderer& r) {
  const float w = static_cast<float>(g().Larghezza);
  // Fills the full room height, not just the visible part, and comes first because it would cover
  // the rest.
  r.drawRect(0, 0, w, static_cast<float>(runtime().roomHeight()), kit::kGrigioSfondo);
  kit::drawTopLeft(app(), r, kit::kSprTrainer, 20, 100);
  r.drawRect(180, 110, w - 20, 290, kWhite);
  // The wrap keeps 15 free at both ends of the white panel: with a width of 480 the panel runs
  // from 180 to 460 and the text from 195 to 445. Its y of 200 is the middle of the panel's 110 to
  // 290.
  r.drawText(195, 200, txt_.TxtNonFan,
             TextStyle{.font = "OpenSans18", .color = kBlack, .valign = VAlign::Middle, .wrapWidth = w - 230,
                       .lineSep = 30});
  r.drawRect(0, 310, w, 440, kWhite);
  r.drawText(20, 330, txt_.TxtSeVuoi,
             TextStyle{.font = "OpenSans18", .color = kBlu, .wrapWidth = w - 40, .lineSep = 30});
  const std::string_view labels[3] = {txt_.TxtDiventaFan, txt_.TxtControlla, txt_.TxtChiudi};
  const Color colours[3] = {kit::kVerdeBarra, kit::kGialloAmbra, kit::kRosa};
  for (int i = 0; i < 3; ++i) {
    r.drawRect(kButtonX, kButtonY[i], kButtonX + kButtonW, kButtonY[i] + kButtonH, colours[i]);
    // The text is aligned to its centre on both axes, so a label shrunk in create stays in the
    // middle of its button.
    r.drawText(kButtonX + kButtonW / 2, kButtonY[i] + kButtonH / 2, labels[i], labelStyle(labelScale_[i]));
  }
}
