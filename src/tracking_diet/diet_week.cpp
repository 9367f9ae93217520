/*
 * Supplies the diet week's texts, its rows, and the animation that leads from a tapped row to the
 * day screen. addDietWeekRows() creates seven rows; a release on one stores its day key in the
 * globals, starts OBJ_ANIMA_GIORNO_DIETA and locks further taps. The animation moves the row's
 * band up to the header, opens a white panel below it, changes the screen and fades out. Row
 * drawing, row hit testing and the day band are free functions, so other objects can use them too.
 */
#include "tracking_diet/diet_week.h"

#include <algorithm>

#include "core/build_settings.h"
#include "engine/hit_rect.h"
#include "kit/draw.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "tracking_diet/diet_files.h"

namespace {
constexpr float kLabelDx = 17, kValueGap = 5;
constexpr float kChevronDx = 40, kChevronRoom = 60, kEndRoom = 15;
constexpr float kSmallestValue = 0.6f;
constexpr float kBandH = 71;
constexpr float kEpsilon = 1e-3f;  // seven steps of a seventh land on the line
}  // namespace

// ---- texts ----

TxtDietaSettimana SCR_TXT_DIETA_SETTIMANA(std::string_view lingua) {
  switch (linguaOf(lingua)) {
    case Lingua::It:
      return {"Alimentazione", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"};
    case Lingua::Es:
      return {"Alimentación", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};
    default:
      return {"Weekly Supply", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  }
}

TxtItemGiorno SCR_TXT_ITEM_GIORNO(std::string_view lingua) {
  switch (linguaOf(lingua)) {
    case Lingua::It: return {"Esempio Dieta"};
    case Lingua::Es: return {"Ejemplo de dieta"};
    default: return {"Sample Plan"};
  }
}

TxtDietaGiorno SCR_TXT_DIETA_GIORNO(std::string_view lingua) {
  // The title and the row text come from the two tables above, so the day and week screens share
  // one wording.
  const TxtDietaSettimana week = SCR_TXT_DIETA_SETTIMANA(lingua);
  const TxtItemGiorno row = SCR_TXT_ITEM_GIORNO(lingua);
  switch (linguaOf(lingua)) {
    case Lingua::It:
      return {week.TitoloStanza, row.TxtConsigliPer, "Colazione:", "Spuntino:", "Pranzo:", "Cena:",
              "CONSIGLIO",       "COLAZIONE",        "SPUNTINO",   "PRANZO",    "CENA"};
    case Lingua::Es:
      return {week.TitoloStanza, row.TxtConsigliPer, "Desayuno:", "Tentempié:", "Almuerzo:", "Cena:",
              "CONSEJO",         "DESAYUNO",         "TENTEMPIÉ", "ALMUERZO",   "CENA"};
    default:
      return {week.TitoloStanza, row.TxtConsigliPer, "Breakfast:", "Snack:", "Lunch:", "Dinner:",
              "TIP",             "BREAKFAST",        "SNACK",      "LUNCH",  "DINNER"};
  }
}

std::string_view SCR_TXT_GIORNI_MULTI(std::string_view giornoItaliano, std::string_view lingua) {
  const TxtDietaSettimana t = SCR_TXT_DIETA_SETTIMANA(lingua);
  const std::string_view names[7] = {t.TxtLunedi,  t.TxtMartedi, t.TxtMercoledi, t.TxtGiovedi,
                                     t.TxtVenerdi, t.TxtSabato,  t.TxtDomenica};
  // names follows the order of kGiorniItaliani, so the index found in one serves the other:
  // "Martedì" is 1 and gives "Tuesday" in English. A text that is no Italian weekday gets the
  // holiday word.
  for (std::size_t d = 0; d < kGiorniItaliani.size(); ++d)
    if (giornoItaliano == kGiorniItaliani[d]) return names[d];
  switch (linguaOf(lingua)) {
    case Lingua::It: return "FESTA";
    case Lingua::Es: return "FIESTA";
    default: return "HOLIDAY";
  }
}

std::string_view weekdayName(const TxtDietaSettimana& t, std::string_view giorno) {
  const std::string_view names[7] = {t.TxtLunedi,  t.TxtMartedi, t.TxtMercoledi, t.TxtGiovedi,
                                     t.TxtVenerdi, t.TxtSabato,  t.TxtDomenica};
  // Guards the index below: "1" to "7" become 0 to 6, and any other text returns an empty view.
  if (giorno.size() != 1 || giorno[0] < '1' || giorno[0] > '7') return {};
  return names[giorno[0] - '1'];
}

// ---- tap lock ----

void lockDietTaps(App& app) { app.globals().Disattivato = 1; }

void lockWhenOverlayStarted(App& app) {
  // An overlay that has not changed screen yet was started here; one fading in from the
  // screen before has.
  for (Instance* i : app.runtime().instances(OBJ_ANIMA_OVERLAY::kName))
    if (static_cast<OBJ_ANIMA_OVERLAY*>(i)->Passato == 0) lockDietTaps(app);
}

// ---- rows ----

float dietRowValueScale(Renderer& r, float width, float labelWidth, std::string_view value, bool chevron) {
  // What is left for the value once label, gaps and right end are taken off. A 590 px row with a
  // 100 px label leaves 408 beside a chevron and 453 without one.
  const float room = width - kLabelDx - labelWidth - kValueGap - (chevron ? kChevronRoom : kEndRoom);
  return kit::shrinkToFit(r, value, TextStyle{.font = kDietRowFont}, room, kSmallestValue);
}

void drawDietRow(AppObject& row, Renderer& r, float w, float h, const DietRowLook& look) {
  const float x = row.x, y = row.y, mid = y + h / 2;
  r.drawRect(x, y, x + w, y + h, kWhite);
  r.drawRect(x, y + h - 1, x + w, y + h, kit::kGrigioRiga);
  if (look.chevron)
    kit::drawCentred(row.app(), r, kit::kSprChevron, x + w - kChevronDx, mid, 0, 0, kit::kArgento, 0.5f);
  if (!look.label.empty())
    r.drawText(x + kLabelDx, mid, look.label,
               TextStyle{.font = kDietRowFont, .color = kit::kGrigio, .valign = VAlign::Middle});
  // The value starts where dietRowValueScale() assumes it does, after the label and both gaps.
  // Change the offsets in both places, or a long value will run into the chevron.
  r.drawText(x + kLabelDx + look.labelWidth + kValueGap, mid, look.value,
             TextStyle{.font = kDietRowFont, .color = look.valueColour, .valign = VAlign::Middle,
                       .scale = look.valueScale});
}

bool dietRowTapped(AppObject& row, float w, float h, float px, float py) {
  const AppGlobals& g = row.g();
  if (!inputOpen(g)) return false;
  if (!HitRect::holdingTopLeftOfSize(row.x, row.y, w, h).contains(px, py)) return false;
  const double camY = row.runtime().camera().y;
  // Rows scroll with the room while the header stays put, so the band is moved by the camera. A
  // release counts only from 30 px below the header's edge, even if the row itself reaches higher.
  return ContentBand{camY + kit::contentTop(g) + 30, camY + g.Altezza}.contains(py);
}

// ---- OBJ_ITEM_DIETA_GIORNO ----

void OBJ_ITEM_DIETA_GIORNO::create() {
  DeferredSetup::create();
  // 25 px of margin on each side, matching the x of 25 at which addDietWeekRows() places the rows.
  width_ = g().AreaSinistra - 50;
  label_ = std::string(SCR_TXT_ITEM_GIORNO(g().GlobalLingua).TxtConsigliPer);
  labelW_ = app().renderer().textWidth(label_, TextStyle{.font = kDietRowFont});
}

void OBJ_ITEM_DIETA_GIORNO::globalRelease(float px, float py) {
  // A row without a target screen ignores taps.
  if (RoomTarget == 0) return;
  const float h = static_cast<float>(AltezzaItem);
  if (!dietRowTapped(*this, static_cast<float>(width_), h, px, py)) return;
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  gl.GlobalGiornoDieta = GiornoDieta;
  // The day measures itself from the reference height, so it restarts once on every entry.
  rt.setRoomSize(RoomTarget, rt.roomWidth(RoomTarget), static_cast<int>(gl.Altezza));
  // The animation draws in the GUI pass, so the row's room position is turned into a display
  // position. The 35 added here is what began() takes off again, so the band starts at the row's
  // top.
  auto* t = rt.create<OBJ_ANIMA_GIORNO_DIETA>(25, y - rt.camera().y + 35);
  t->Stanza = RoomTarget;
  t->TestoPrincipale = label_;
  t->SottoTesto = TxtGiorno;
  lockDietTaps(app());
}

void OBJ_ITEM_DIETA_GIORNO::draw(Renderer& r) {
  const float w = static_cast<float>(width_), h = static_cast<float>(AltezzaItem);
  drawDietRow(*this, r, w, h,
              DietRowLook{.label = label_, .labelWidth = labelW_, .value = TxtGiorno, .valueColour = ColoreScritta,
                          .chevron = true});
}

// Returns the y after the last row, where the caller can go on placing things: from 100 with a
// step of 91 that is 737.
double addDietWeekRows(AppObject& controller, double y, double step, ScreenId target, bool italianKeys) {
  const TxtDietaSettimana t = SCR_TXT_DIETA_SETTIMANA(controller.g().GlobalLingua);
  const std::string_view names[7] = {t.TxtLunedi,  t.TxtMartedi, t.TxtMercoledi, t.TxtGiovedi,
                                     t.TxtVenerdi, t.TxtSabato,  t.TxtDomenica};
  const Color colours[7] = {dieta::kAzzurro, dieta::kVerde, dieta::kGiallo, kit::kRosa,
                            dieta::kAzzurro, dieta::kVerde, dieta::kGiallo};
  for (int d = 0; d < 7; ++d) {
    auto* row = controller.runtime().create<OBJ_ITEM_DIETA_GIORNO>(25, static_cast<float>(y));
    row->TxtGiorno = std::string(names[d]);
    row->ColoreScritta = colours[d];
    row->AltezzaItem = 90;
    row->RoomTarget = target;
    // The two key forms match the two kinds of diet: weekday names for the legacy week, "1" to "7"
    // for the numbered day files that dietDayFile() accepts.
    row->GiornoDieta = italianKeys ? std::string(kGiorniItaliani[d]) : std::to_string(d + 1);
    y += step;
  }
  return y;
}

// ---- OBJ_ANIMA_GIORNO_DIETA ----

void OBJ_ANIMA_GIORNO_DIETA::began() {
  const AppGlobals& gl = g();
  left_ = 25;
  right_ = static_cast<float>(gl.AreaSinistra) - 25;
  aTop_ = y - 35;
  aBottom_ = y + 36;
  bTop_ = y;
  bBottom_ = y + 100;
  line_ = static_cast<float>(kit::contentTop(gl));
  // A seventh of the way to the header, so the move takes seven steps from any row: from y 800 to
  // a line at 100 it is 100 px a step.
  speed_ = (y - line_) / 7;
}

void OBJ_ANIMA_GIORNO_DIETA::step() {
  const AppGlobals& gl = g();
  const float area = static_cast<float>(gl.AreaSinistra);
  if (text_.empty()) text_ = TestoPrincipale + ": " + SottoTesto;  // the fields are set after creation
  constexpr float widen = 44.0f / 7;
  // Each side has 25 px to go at about 6.3 a step, so the band is at full width after four steps,
  // well before it reaches the header.
  if (left_ > 0) left_ = std::max(0.0f, left_ - widen);
  if (right_ < area) right_ = std::min(area, right_ + widen);
  // The band stops on the header's edge rather than pass it by part of a step.
  if (aTop_ > line_) aTop_ = std::max(line_, aTop_ - speed_);
  if (aBottom_ > line_ + kBandH) aBottom_ = std::max(line_ + kBandH, aBottom_ - speed_);
  else if (lineReached_) aBottom_ = line_ + kBandH;
  // The panel's top decides when the move is over. Once set, lineReached_ stays set, so later
  // steps cannot move the top again.
  if (bTop_ > line_ + kEpsilon && !lineReached_) bTop_ -= speed_;
  else lineReached_ = true;
  // Grows until it is past the display's bottom, then needs one more step to raise the flag. From
  // 900 on an 1136 px display it goes 966, 1032, 1098, 1164, and the fifth step sets
  // bottomReached_.
  if (bBottom_ <= gl.Altezza && !bottomReached_) bBottom_ += 66;
  else bottomReached_ = true;
  if (bTop_ < line_ + 30) patch_ = true;
  // The screen changes only when both movements are done; until then the old screen would still
  // show around the panel.
  if (!lineReached_ || !bottomReached_) return;
  // Reached again on every step of the fade, with passed_ handed over each time to keep the change
  // to a single one.
  changeOnce(passed_, Stanza);  // finishes over the day
  alpha_ -= 0.2f;
  // Repeated subtraction of 0.2 may not land exactly on 0, hence the small tolerance.
  if (alpha_ <= 1e-4f) destroy();
}

void OBJ_ANIMA_GIORNO_DIETA::drawGui(Renderer& r) {
  const AppGlobals& gl = g();
  // Also composed here, in case a frame is drawn before the first step().
  if (text_.empty()) text_ = TestoPrincipale + ": " + SottoTesto;
  r.drawRect(left_, aTop_, right_, aBottom_, kWhite, alpha_);
  r.drawRect(left_, bTop_, right_, bBottom_, kWhite, alpha_);
  r.drawText(static_cast<float>(gl.AreaSinistra / 2), aBottom_ - 37, text_,
             TextStyle{.font = "OpenSans18", .color = kBlack, .alpha = alpha_, .halign = HAlign::Center,
                       .valign = VAlign::Middle});
  // Drawn last and without alpha_, so the heading stays solid while the two white areas fade.
  if (patch_) drawDietDayBand(gl, r, text_);
}

void drawDietWeekPage(AppObject& week, Renderer& r, const PictureBand& picture, double measuredHeight) {
  const AppGlobals& g = week.g();
  SCR_DRAW_IMMAGINE_HEAD(week, picture, r);
  // The grey background starts under the head picture and runs for the height the caller measured.
  const float top = static_cast<float>(kit::contentTop(g) + picture.AltezzaImmagineHead);
  r.drawRect(0, top, static_cast<float>(g.AreaSinistra), top + static_cast<float>(measuredHeight),
             kit::kGrigioSfondo);
}

// ---- day band ----

void drawDietDayBand(const AppGlobals& g, Renderer& r, std::string_view text) {
  const float area = static_cast<float>(g.AreaSinistra);
  const float top = static_cast<float>(kit::contentTop(g));
  // The band has the same 71 px height at which the animation's band comes to rest; its hairline
  // lies just below, on the 72nd row.
  r.drawRect(0, top, area, top + kBandH, kWhite);
  r.drawRect(0, top + kBandH, area, top + kBandH + 1, kBlack, 0.2f);
  r.drawText(area / 2, top + 35, text,
             TextStyle{.font = "OpenSans18", .color = kBlack, .halign = HAlign::Center, .valign = VAlign::Middle});
}

bool takeScreenHeight(AppObject& controller, double height) {
  Runtime& rt = controller.runtime();
  // Clamped before the cast, because converting a double beyond the int range is undefined. The
  // fraction is dropped, so 1520.7 asks for 1520.
  const int h = static_cast<int>(std::clamp(height, 1.0, 1e9));
  // The build after the restart arrives here with the height already set and gets false, which
  // keeps the screen from restarting forever.
  if (rt.roomHeight() == h) return false;
  rt.setRoomSize(rt.currentRoom(), rt.roomWidth(), h);
  rt.restartRoom();
  return true;
}
