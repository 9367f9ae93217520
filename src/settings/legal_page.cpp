/*
 * Shows a text that scrolls with the camera between two bands fixed to the screen, and turns
 * releases on the bottom buttons into screen changes. buildPage loads and measures the text and
 * sets the page height; the buttons are added after it, and the draw methods and globalRelease
 * work from what was stored. The language is read from GlobalLingua while building.
 */
#include "settings/legal_page.h"

#include "core/build_settings.h"
#include "core/screen_table.h"
#include "kit/screen_frame.h"
#include "kit/style.h"
#include "platform/text_file.h"

namespace {
constexpr float kBandH = 40;
constexpr float kBottomBand = 100, kButtonAbove = 80, kButtonBelow = 20;

// Measuring and drawing both take their style from here, so the height found in buildPage matches
// what draw() puts on the page.
TextStyle pageText(float wrap) {
  return TextStyle{.font = "OpenSans18",
                   .color = kBlack,
                   .halign = HAlign::Left,
                   .valign = VAlign::Top,
                   .wrapWidth = wrap,
                   .lineSep = LegalPage::kLineSep};
}
}  // namespace

TxtPrivacy SCR_TXT_PRIVACY(std::string_view lingua) {
  switch (linguaOf(lingua)) {
    case Lingua::It:
      return {"Norme Sulla Privacy:", "PAGINA 1", "PAGINA 2", "CHIUDI"};
    case Lingua::Es:
      return {"Normas sobre la Política de privacidad:", "PÁGINA 1", "PÁGINA 2", "CIERRA"};
    default:
      return {"Privacy Policy:", "PAGINA 1", "PAGINA 2", "CLOSE"};
  }
}

void LegalPage::buildPage(std::string_view family, std::string_view title) {
  title_ = std::string(title);
  // A family "abc" in Italian gives "abc_it.txt".
  const std::string file = std::string(family) + "_" + std::string(linguaCode(g().GlobalLingua)) + ".txt";
  text = readFirstLine(app().dataPath(file));
  // An empty text counts as height 0 without asking the renderer, leaving a page of kPageExtra
  // alone, 371; a text 1000 high gives 1371.
  AltezzaTesto = text.empty() ? 0 : app().renderer().textHeight(text, pageText(kTextWrap));
  AltezzaRoom = AltezzaTesto + kPageExtra;
  ScreenFrame::contentHeight(*this, AltezzaRoom);
}

void LegalPage::addButton(float left, float right, std::string_view label, Color color, int target) {
  // The box is fixed at this moment from Altezza: with 800 it runs from 720 down to 780.
  buttons_.push_back(Button{{left, buttonTop(), right, buttonBottom()}, std::string(label), color, target});
}

float LegalPage::buttonTop() const {
  return static_cast<float>(g().Altezza) - kButtonAbove;
}
float LegalPage::buttonBottom() const {
  return static_cast<float>(g().Altezza) - kButtonBelow;
}

void LegalPage::globalRelease(float x, float y) {
  const Camera& cam = runtime().camera();
  for (const Button& b : buttons_) {
    // Buttons are stored in screen space but the release is compared in room space, so the box is
    // moved by the camera first. The first button that contains the point wins.
    if (!b.shifted(cam.x, cam.y).contains(x, y)) continue;
    const ScreenId here = runtime().currentRoom();
    // Used for a target of -1. When StanzaPrecedente is this very screen, going back would only
    // reopen it, so home is taken instead.
    const ScreenId back = g().StanzaPrecedente != here ? g().StanzaPrecedente : ROOM_MAIN_HOME;
    runtime().gotoRoom(b.target >= 0 ? b.target : back);
    return;
  }
}

void LegalPage::draw(Renderer& r) {
  // Centres a column 450 wide and indents it by 10: with Larghezza 480 the text starts at 15 + 10
  // = 25.
  const float left = static_cast<float>((g().Larghezza - 450) / 2 + 10);
  r.drawText(left, kTextTop, text, pageText(kTextWrap));
}

void LegalPage::drawGui(Renderer& r) {
  const float w = static_cast<float>(g().Larghezza), a = static_cast<float>(g().Altezza);
  r.drawRect(0, kit::kTopBar, w, kit::kTopBar + kBandH, kBlack, 0.8f);
  r.drawText(w / 2, kit::kTopBar + kBandH / 2, title_,
             TextStyle{.font = "OpenSans18",
                       .color = kWhite,
                       .halign = HAlign::Center,
                       .valign = VAlign::Middle,
                       .wrapWidth = w,
                       .lineSep = 40});
  r.drawRect(0, a - kBottomBand, w, a, kBlack, 0.8f);
  const TextStyle label{
      .font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
  for (const Button& b : buttons_) {
    r.drawRect(b.left, b.top, b.right, b.bottom, b.color);
    // a - 50 is the middle of a button, which spans a - 80 to a - 20.
    r.drawText((b.left + b.right) / 2, a - 50, b.label, label);
  }
}

void PrivacyPage::buildPrivacy(std::string_view family, int page) {
  const TxtPrivacy txt = SCR_TXT_PRIVACY(g().GlobalLingua);
  buildPage(family, txt.TxtTitolo);
  // Three equal buttons with 20 at the sides and 10 between them: Larghezza 480 gives w = 140 and
  // left edges 20, 170 and 320, the last button ending at 460.
  const float w = static_cast<float>((g().Larghezza - 60) / 3);
  const float x1 = 20, x2 = 20 + w + 10, x3 = 20 + 2 * w + 20;
  addButton(x1, x1 + w, txt.Pagina1, page == 1 ? kit::kVerdeBarra : kLegalGiallo, ROOM_PRIVACY);
  addButton(x2, x2 + w, txt.Pagina2, page == 2 ? kit::kVerdeBarra : kLegalGiallo, ROOM_PRIVACY_B);
  addButton(x3, x3 + w, txt.TxtChiudi, kit::kRosa, -1);
}
