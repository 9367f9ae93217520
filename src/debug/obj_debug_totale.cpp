/*
 * Lays configuration texts out as a long page of positioned lines and draws those in view. create
 * picks one of two layouts from a shared global; the layout appends to lines_ through Page, and
 * draw only reads that list, so no configuration is fetched per frame. The full layout switches
 * the global language around each block, because the configuration functions take only the app and
 * find the language there.
 */
#include "debug/obj_debug_totale.h"

#include <string>

#include "core/config.h"
#include "core/screen_table.h"
#include "debug/debug_texts.h"
#include "kit/screen_frame.h"
#include "kit/style.h"

namespace {

constexpr float kX = 25, kTop = 60;
constexpr const char* kAnalytics = "ANALYTICS";

// Lines written down the page at one scale: `line` advances by the line step, `gap` leaves the
// space after a block.
struct Page {
  // Refers to the screen's own list, so the lines outlast the short-lived Page that adds them.
  std::vector<OBJ_DEBUG_TOTALE::Line>& out;
  float scale, step, y = kTop;

  // A lineScale of 0 means the page's own scale. A given scale changes the text size but not the
  // step to the next line.
  void line(std::string_view text, Color c = kBlack, float lineScale = 0) {
    // The text is copied into the line, so lines_ does not depend on the configuration objects
    // that the layouts hold as locals.
    out.push_back({y, std::string(text), c, lineScale > 0 ? lineScale : scale});
    y += step;
  }
  // line has already advanced by one step, so that step is taken back: at step 35, gap(50) adds 15
  // and the next line starts 50 below the last one.
  void gap(float after) { y += after - step; }
  // A label with its value beside it, or on the next line when `below`.
  void entry(std::string_view label, std::string_view value, bool below = false, float lineScale = 0) {
    if (below) {
      line(label, kBlack, lineScale);
      line(value, kBlack, lineScale);
    } else {
      line(std::string(label) + std::string(value), kBlack, lineScale);
    }
  }
};

}  // namespace

void OBJ_DEBUG_TOTALE::create() {
  Runtime& rt = runtime();
  rt.createByName("OBJ_SCRIPT_VIEW_SX");
  rt.createByName("OBJ_CHIUDI");
  rt.camera().y = static_cast<float>(g().GlobalYviewSetting);
  // Emptied first, so building again does not append a second page to the first.
  lines_.clear();
  // Any value other than this word, an empty one included, gives the full page.
  if (g().VariabileTemporanea == kAnalytics) layOutAnalytics();
  else layOutFull();
  // The height is a fixed figure, not measured from the lines. The full view's last line starts at
  // y 3520, well inside it; a longer page must still fit.
  ScreenFrame::contentHeight(*this, kAltezzaRoom);
}

void OBJ_DEBUG_TOTALE::backPress() { runtime().gotoRoom(ROOM_SETTING); }

void OBJ_DEBUG_TOTALE::draw(Renderer& r) {
  const Camera& cam = runtime().camera();
  for (const Line& l : lines_) {
    // The 40 leaves room for the text below its y. With the camera at 1000, a line at 965 is still
    // drawn and one at 955 is skipped.
    if (l.y + 40 < cam.y || l.y > cam.y + cam.height) continue;  // off the view
    r.drawText(kX, l.y, l.text, TextStyle{.font = "OpenSans14bold", .color = l.color, .scale = l.scale});
  }
}

void OBJ_DEBUG_TOTALE::layOutAnalytics() {
  const GlobalData data = SCR_MOD_GLOBAL_DATA(app());
  Page p{lines_, 1, 40};
  p.line("ANALYTICS_ID");
  p.gap(50);
  p.line("TXT_ANDROID_TRACK_ID:");
  p.line(data.TXT_ANDROID_TRACK_ID, kit::kRosso);
  p.gap(50);
  p.line("TXT_IOS_TRACK_ID:");
  p.line(data.TXT_IOS_TRACK_ID, kit::kRosso);
}

void OBJ_DEBUG_TOTALE::layOutFull() {
  const GlobalData data = SCR_MOD_GLOBAL_DATA(app());
  Page p{lines_, 0.6f, 35};
  p.line("- ANALYTICS_ID");
  p.entry("TXT_ANDROID_TRACK_ID: ", data.TXT_ANDROID_TRACK_ID);
  p.entry("TXT_IOS_TRACK_ID: ", data.TXT_IOS_TRACK_ID);
  p.gap(50);
  AppGlobals& gl = g();
  for (const char* lingua : {"en", "es", "it"}) {
    withLingua(gl, lingua, [&] {
      const DatiCondivisione share = SCR_DATI_CONDIVISIONE(app());
      // The share data can be read as link data too, so one fetch serves the first two blocks.
      const LinkEsterni& l = share;
      const DataSendInvite invite = SCR_DATA_SEND_INVITE(app());
      const std::string tail = std::string(" - ") + lingua;

      p.line("DATA_LINK_ESTERNI" + tail, kBlu);
      p.entry("- LinkTermini: ", l.LinkTermini);
      p.entry("- LinkPrivacy: ", l.LinkPrivacy);
      p.entry("- LinkQuestaAppToStore: ", l.LinkQuestaAppToStore, true);
      p.entry("- JsonArticoli: ", l.JsonArticoli, true);
      p.entry("- TxtLinkSitoAppCondividi: ", l.TxtLinkSitoAppCondividi, true);
      p.entry("- TxtPictureAppCondividi: ", l.TxtPictureAppCondividi, true);
      p.entry("- TxtCaption: ", l.TxtCaption);
      p.entry("- TxtPortale: ", l.TxtPortale);
      p.entry("- TxtLinkPortale: ", l.TxtLinkPortale);
      p.entry("- TxtLinkYoutube: ", l.TxtLinkYoutube, true);
      p.entry("- TxtLinkGoogle: ", l.TxtLinkGoogle, true);
      p.entry("- TxtLinkFacebook: ", l.TxtLinkFacebook, true);
      p.entry("- TxtLinkTwitter: ", l.TxtLinkTwitter);
      p.entry("- LinkToForm: ", l.LinkToForm);
      p.gap(50);

      p.line("SCR_DATI_CONDIVISIONE" + tail, kBlu);
      p.entry("- TxtNomeApp: ", share.TxtNomeApp);
      p.entry("- TxtGrazie: ", share.TxtGrazie);
      p.entry("- FraseViraleAppicazione: ", share.FraseViraleAppicazione, false, 0.5f);
      p.gap(50);

      p.line("SCR_DATA_SEND_INVITE" + tail, kBlu);
      p.entry("- TxtNomeApp: ", invite.TxtNomeApp);
      p.entry("- TxtVuoiCoach: ", invite.TxtVuoiCoach, false, 0.5f);
      p.entry("- TxtPictureAppCondividi: ", invite.TxtPictureAppCondividi, true);
      p.gap(50);
    });
  }
}
