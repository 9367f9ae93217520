#include "settings/obj_benvenuto.h"

#include "core/config.h"
#include "kit/draw.h"
#include "kit/list_rows.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "platform/ini_file.h"

TxtMainBenvenuto SCR_TXT_MAIN_BENVENUTO(std::string_view lingua) {
  switch (linguaOf(lingua)) {
    case Lingua::It:
      return {"Leggi avvertenze e condizioni:", "ACCETTO E CONTINUO", "Termini del Servizio", "Norme sulla privacy",
              "CHIUDI"};
    case Lingua::Es:
      return {"Lee las advertencias y las condiciones:", "ACEPTO Y CONTINUO", "Condiciones de Servicio",
              "Política de Privacidad", "CIERRA"};
    default:
      return {"Read terms and conditions:", "AGREE AND CONTINUE", "Terms of Service", "Privacy Policy", "CLOSE"};
  }
}

// ---- build ----

void OBJ_MAIN_BENVENUTO::create() {
  look.plate = kit::kAzzurro;
  look.icon = nullptr;
  look.plateHeight = static_cast<float>(kPlaccaAzzurraH);
  look.pageTop = static_cast<float>(kMargineSopra + kPlaccaAzzurraH);
  look.buttonColor = kit::kVerdeBarra;
  look.buttonInset = 10;
  txt_ = SCR_TXT_MAIN_BENVENUTO(g().GlobalLingua);
  look.buttonText = std::string(txt_.Accetto);

  // View setter, back key and frame; no close button here: agreeing is the way on.
  FrameParts parts;
  parts.closeButton = false;
  buildOverlayFrame(parts);

  const OverlayCard c = card();
  const SpriteAsset* trainer = app().assets().sprite(kit::kSprTrainer);
  trainerW_ = trainer ? static_cast<float>(trainer->width) : 0;
  trainerX_ = c.right - trainerW_ - 10;
  testoW_ = static_cast<float>(g().GlobalOverlayW) - trainerW_ - 70;

  const LinkEsterni links = SCR_DATA_LINK_ESTERNI(app());

  // The shipped welcome text, in the section of the current language.
  IniFile file(app().diag());
  file.open(app().dataPath("txt_benvenuto.ini"));
  const std::string_view section = linguaCode(g().GlobalLingua);
  Titolo = file.readText(section, "Titolo", "NessunTesto");
  TestoIntero = file.readText(section, "TestoIntero", "NessunTesto");
  file.close();
  fitTextToPlate();

  QuiY = kMargineSopra + kPlaccaAzzurraH + 20;
  addTitle(std::string(txt_.Condizioni), 70);
  for (auto [label, url] : {std::pair{txt_.TerminiCondizioni, links.LinkTermini},
                            std::pair{txt_.PrivacyPolicy, links.LinkPrivacy}}) {
    auto* row = runtime().create<OBJ_ITEM_SETTING>(c.left + 25, static_cast<float>(QuiY));
    row->TestoItem = std::string(label);
    row->AltezzaTesto = OBJ_ITEM_SETTING::measure(app().renderer(), label, kRowWrap);
    row->MargineSopraSotto = kRowMargin;
    row->IconaDestra = OBJ_ITEM_SETTING::kChevron;
    row->ScriptDaEseguire = routine::SCR_URL_OPEN;
    row->QualeUrlAprire = std::string(url);
    QuiY += row->height();
  }
  AltezzaRoom = QuiY + 230;
  finishList(230);
}

// On a slim phone the column beside the trainer is narrow and the text would spill off the plate:
// it is drawn smaller, wrapped at the same drawn width, until it fits with a margin.
void OBJ_MAIN_BENVENUTO::fitTextToPlate() {
  constexpr float kMargin = 20, kSmallest = 0.5f, kStep = 0.05f;
  const float room = static_cast<float>(kPlaccaAzzurraH) - 2 * kMargin;
  for (testoScale_ = 1; testoScale_ > kSmallest; testoScale_ -= kStep)
    if (app().renderer().textHeight(TestoIntero, testoStyle()) <= room) return;
}

TextStyle OBJ_MAIN_BENVENUTO::testoStyle() const {
  return TextStyle{.font = "OpenSans18", .color = kWhite, .halign = HAlign::Left, .valign = VAlign::Middle,
                   .wrapWidth = testoW_ / testoScale_, .lineSep = 30, .scale = testoScale_};
}

// ---- input ----

void OBJ_MAIN_BENVENUTO::bottomButton() {
  g().Benvenuto = 2;
  (void)writeSetting(app(), SettingsFile::kInfoBase, "Benvenuto", 2);  // unsaved, the page comes again at a later start
  SCR_RIPPLE_TOUCH_START(app(), ROOM_MAIN_HOME, kRippleVerde);
}

// ---- drawing ----

void OBJ_MAIN_BENVENUTO::draw(Renderer& r) {
  OverlayListScreen::draw(r);  // the plate at half the scroll speed, and the grey page
  const OverlayCard c = card();
  const float plateTop = runtime().camera().y / 2 + static_cast<float>(kMargineSopra);
  kit::drawTopLeft(app(), r, kit::kSprTrainer, trainerX_, plateTop);
  r.drawText(c.left + 30, plateTop + 150, TestoIntero, testoStyle());
}

void OBJ_MAIN_BENVENUTO::drawGui(Renderer& r) {
  OverlayListScreen::drawGui(r);  // title strip, bottom band and the green button
  r.drawText(card().left + 20, 50, Titolo,
             TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Left, .valign = VAlign::Top});
}
