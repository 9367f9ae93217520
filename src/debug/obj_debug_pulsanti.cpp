/*
 * Fills a settings-style list with rows that open outside links, in one titled block per language.
 * The link data follows the app's global language, so each block is built while that global is
 * switched for a moment. Rows stack downwards through the shared QuiY cursor, and finishList
 * closes the list once all are added.
 */
#include "debug/obj_debug_pulsanti.h"

#include "core/config.h"
#include "core/routine_table.h"
#include "debug/debug_texts.h"
#include "kit/list_rows.h"
#include "kit/style.h"

void OBJ_DEBUG_PULSANTI::create() {
  buildOverlayFrame();
  runtime().camera().y = static_cast<float>(g().GlobalYviewSetting);
  look.plate = kit::kGialloPlacca;
  look.buttonText = std::string(SCR_TXT_DEBUG(g().GlobalLingua).TxtChiudi);
  SCR_DEBUG_PULSANTI();
}

void OBJ_DEBUG_PULSANTI::SCR_DEBUG_PULSANTI() {
  AppGlobals& gl = g();
  QuiY = 350;
  // A copy, because withLingua overwrites the global while each block is built.
  std::string lingua = gl.GlobalLingua;
  for (int step = 0; step < 3; ++step) {
    // Stepping before building puts the current language last: from "it" the blocks run en, es,
    // it.
    lingua = nextLinguaDebug(lingua);
    withLingua(gl, lingua, [&] {
      const LinkEsterni links = SCR_DATA_LINK_ESTERNI(app());
      addTitle("PULSANTI LINK - " + lingua);
      addLink("LinkToForm - " + lingua, links.LinkToForm);
      addLink("TxtLinkGoogle - " + lingua, links.TxtLinkGoogle);
      addLink("TxtLinkFacebook - " + lingua, links.TxtLinkFacebook);
      addLink("TxtLinkTwitter " + lingua, links.TxtLinkTwitter);
      addLink("TxtLinkYoutube - " + lingua, links.TxtLinkYoutube);
      addLink("TxtLinkPortale - " + lingua, links.TxtLinkPortale);
    });
  }
  // The walk ends on the current language (an unknown code has been shown as English).
  withLingua(gl, lingua, [&] {
    // These three links are listed once, for the final language only.
    const LinkEsterni links = SCR_DATA_LINK_ESTERNI(app());
    addLink("LinkQuestaAppToStore - " + lingua, links.LinkQuestaAppToStore);
    addLink("LinkTermini - " + lingua, links.LinkTermini);
    addLink("LinkPrivacy - " + lingua, links.LinkPrivacy);
  });
  finishList(260);
}

void OBJ_DEBUG_PULSANTI::addLink(std::string label, std::string_view url) {
  OBJ_ITEM_SETTING* row = addRow(std::move(label), routine::SCR_URL_OPEN);
  // Every label here is one line: the rows are a fixed 80 apart.
  QuiY += kAltezzaTesto - row->AltezzaTesto;
  // Overwritten only after the line above has used the row's own height: for a height of 60, QuiY
  // moves by 30 - 60 = -30.
  row->AltezzaTesto = kAltezzaTesto;
  row->QualeUrlAprire = std::string(url);
}
