/*
 * Shows one day of advice as six plates of varying height. create() reads each text from the ini
 * section named by GlobalGiornoDieta, measures it and adds it to the page height; draw() stacks
 * the plates again from the stored heights. The two must agree on text style and spacing, or
 * plates and page length drift apart.
 */
#include "tracking_diet/obj_dieta_giorno.h"

#include "core/analytics.h"
#include "core/screen_table.h"
#include "engine/hit_rect.h"
#include "kit/screen_frame.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "platform/ini_file.h"
#include "tracking_diet/diet_files.h"

namespace {
// The keys of a weekday section, in the order of the plates.
constexpr std::array<std::string_view, 6> kKeys{"Consiglio", "Colazione", "SpuntinoMattina",
                                                "Pranzo",    "SpuntinoPomeriggio", "Cena"};

// Serves both measuring and drawing, so lines wrap alike. The plate is AreaSinistra - 50 wide with
// its text 20 inside, so - 90 leaves 20 on the right too.
TextStyle plateText(const AppGlobals& g, Color colour) {
  return TextStyle{.font = "OpenSans18", .color = colour, .wrapWidth = static_cast<float>(g.AreaSinistra - 90),
                   .lineSep = OBJ_DIETA_GIORNO::kLineSep};
}
}  // namespace

void OBJ_DIETA_GIORNO::create() {
  AppGlobals& gl = g();
  // White plates on the lists' grey, as on the weeks.
  runtime().setRoomBackground(runtime().currentRoom(), kit::kGrigioSfondo);
  const TxtDietaGiorno txt = SCR_TXT_DIETA_GIORNO(gl.GlobalLingua);
  // Titles, colours and kKeys are matched by index; the two snacks share a title but read
  // different keys.
  const std::string_view titles[6] = {txt.TxtConsiglio, txt.TxtColazione, txt.TxtSpuntino,
                                      txt.TxtPranzo,    txt.TxtSpuntino,   txt.TxtCena};
  const Color colours[6] = {dieta::kVerde, dieta::kGiallo, dieta::kAzzurro, kit::kRosa, dieta::kVerde, dieta::kGiallo};
  band_ = std::string(txt.TxtConsigliPer) + ": " + std::string(SCR_TXT_GIORNI_MULTI(gl.GlobalGiornoDieta, gl.GlobalLingua));

  IniFile ini(app().diag());
  const std::string file = legacyDietFile(gl.GlobalProgrammaCorrente, gl.GlobalLingua);
  if (!file.empty()) ini.open(app().dataPath(file));
  // The page without its texts: six plates take 660 (85 padding and 25 gap each), the offset above
  // them 90, which leaves 150 for the rest.
  double height = 900;
  for (std::size_t p = 0; p < plates_.size(); ++p) {
    Plate& plate = plates_[p];
    plate.title = titles[p];
    plate.colour = colours[p];
    plate.text = ini.readText(gl.GlobalGiornoDieta, kKeys[p], kNessunaDescrizione);
    plate.height = app().renderer().textHeight(plate.text, plateText(gl, kBlack));
    height += plate.height;
  }
  ini.close();
  measured_ = height;
  const bool restarting = takeScreenHeight(*this, measured_);

  ScreenFrame::Parts parts;
  parts.side = ScreenFrame::Side::None;
  ScreenFrame::build(*this, parts);
  // Skipped when a restart is due, since create() then runs again on a screen of the right height.
  if (!restarting) applyTallScreenRule(*this, measured_, "OBJ_SCROLL_MAIN_DELAY");
  ScreenFrame::header(*this, dieta::kViola, txt.TitoloStanza);
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_DIETA_GIORNO::globalRelease(float x, float y) {
  const AppGlobals& gl = g();
  // The release that ends a drag of the page is not a tap on the band.
  if (gl.PulsantiAttivi != 1) return;
  const Camera& cam = runtime().camera();
  const float a = static_cast<float>(gl.Altezza);
  // Release coordinates include the scroll, so the camera is added: with Altezza 800 and cam.y 300
  // the band runs from 1020 to 1080.
  if (HitRect{cam.x + 20, cam.y + a - 80, cam.x + gl.AreaSinistra - 20, cam.y + a - 20}.contains(x, y))
    runtime().gotoRoom(ROOM_DIETA_SETTIMANA);
}

void OBJ_DIETA_GIORNO::draw(Renderer& r) {
  const AppGlobals& gl = g();
  drawDietDayBand(gl, r, band_);
  const float w = static_cast<float>(gl.AreaSinistra - 50);
  float y = static_cast<float>(kit::contentTop(gl) + 90);
  for (const Plate& p : plates_) {
    const float h = p.height + 85;
    r.drawRect(25, y, 25 + w, y + h, kWhite);
    r.drawRect(25, y + h, 25 + w, y + h + 3, kit::kGrigioRiga);
    r.drawText(45, y + 20, p.title, plateText(gl, p.colour));
    r.drawText(45, y + 60, p.text, plateText(gl, kBlack));
    y += h + 25;
  }
}
