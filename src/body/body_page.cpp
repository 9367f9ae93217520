/*
 * Works out a daily calorie need from the stored profile and runs the page where the profile is
 * edited and a calorie plan is chosen. create() loads the profile, derives the figures and has
 * layOut() fix the rectangles; step() decides whether the plans are available; globalRelease()
 * tests taps against the same rectangles that draw() paints. A tapped sex or activity level is
 * saved and the room restarted, so the figures come from a fresh profile read and are not patched
 * in place. Without variant_.wholePage, only the head picture and the page background are drawn
 * here, and taps are ignored.
 */
#include "body/body_page.h"

#include <cmath>

#include "body/obj_dieta_tastierino_numerico.h"
#include "core/analytics.h"
#include "core/screen_table.h"
#include "kit/draw.h"
#include "kit/fixed_bands.h"
#include "kit/list_rows.h"
#include "kit/screen_frame.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "platform/numbers.h"

namespace {

constexpr double kMarginX = 25;
constexpr double kButtonH = 70, kButtonGap = 10;
constexpr double kRowH = 120, kRowGap = 1;
constexpr double kPlateH = 250, kPlateGap = 10;
constexpr double kPlanGap = 10;
constexpr double kTitleH = 60;
constexpr float kCircleR = 32;
constexpr float kTextRoom = 270;  // row text stops short of the tick and chevron at x + 370
constexpr float kSmall = 0.8f;
constexpr double kIconRoom = 55;  // a sex button's icon or tick, from its edge
constexpr double kTickRoom = 62;  // a wide button's tick, with a gap before it

struct RowLook {
  BodyPage::Control control;
  Color circle;
};

// One shared style for centred text. Callers copy it before setting a scale, so one text's
// shrinking does not reach the next.
const TextStyle& textFont() {
  static const TextStyle s{.font = "OpenSans18", .color = kit::kGrigioInchiostro, .halign = HAlign::Center,
                           .valign = VAlign::Middle};
  return s;
}

void fillRect(Renderer& r, const HitRect& k, Color c) {
  r.drawSpriteStretched(kit::kSprPixel, 0, static_cast<float>(k.left), static_cast<float>(k.top),
                        static_cast<float>(k.width()), static_cast<float>(k.height()), c);
}

// Text in the row's text column, left-aligned from its top, shrunk to stay left of the tick.
void rowText(Renderer& r, kit::ShrinkMemo& fits, double x, double y, std::string_view text, Color c, float scale) {
  // The wrap width is measured before scaling, hence the division: at scale 0.8 lines wrap at
  // 337.5, which is 270 once drawn.
  TextStyle s{.font = "OpenSans18", .color = c, .halign = HAlign::Left, .valign = VAlign::Top,
              .wrapWidth = kTextRoom / scale, .lineSep = 30, .scale = scale};
  // The returned factor multiplies the starting scale, while wrapWidth keeps its value, so
  // shrinking the text does not move its line breaks.
  s.scale = scale * fits.shrinkToFit(r, text, s, kTextRoom, 0.6f, true);
  // Starting 96 in, text with 270 of room ends at 366, just before the tick or chevron position at
  // 370.
  r.drawText(static_cast<float>(x + 96), static_cast<float>(y), text, s);
}

}  // namespace

// ---- figures ----

double BodyPage::basalRate(std::string_view genere, double kg, double cm, double years) {
  // Linear in kilograms, centimetres and years, with separate coefficients per sex. For kUomo at
  // 80 kg, 180 cm and 30 years: 88.362 + 1071.76 + 863.82 - 170.31 = 1853.632. Any other value of
  // genere gives 0, and the daily need built on it is then 0 too.
  if (genere == body::kUomo) return 88.362 + 13.397 * kg + 4.799 * cm - 5.677 * years;
  if (genere == body::kDonna) return 447.593 + 9.247 * kg + 3.098 * cm - 4.33 * years;
  return 0;
}

// An unrecognised level gets the same 1.2 as kEsercizioNo, so a need can be computed before a
// level is chosen. It is DietePronte, set in step(), that keeps such a figure off the plates.
double BodyPage::activityFactor(std::string_view livello) {
  if (livello == body::kEsercizioNo) return 1.2;
  if (livello == body::kEsercizioLeggero) return 1.375;
  if (livello == body::kEsercizioModerato) return 1.55;
  if (livello == body::kEsercizioIntenso) return 1.725;
  if (livello == body::kEsercizioMoltoIntenso) return 1.9;
  return 1.2;
}

// The target lies 10 percent above or below the need, or equals it: a need of 2000 gives 2200 for
// PianoIper, 1800 for PianoIpo and 2000 for PianoNormo.
double BodyPage::planTarget(Control plan, double need) {
  // Rounded as doubles: typed values have no bound, so no integer conversion here.
  if (plan == PianoIper) return std::round(need + need * 10 / 100);
  if (plan == PianoIpo) return std::round(need - need * 10 / 100);
  return std::round(need);
}

// ---- build ----

void BodyPage::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  gl.StanzaPrecedente = ROOM_MAIN_HOME;
  txt = variant_.texts(gl.GlobalLingua);
  ScreenFrame::build(*this);
  body::applyTemporaryUnitRule(gl);

  // Weight and height are kept in both unit systems side by side. The figures below use the metric
  // fields; the imperial ones serve the button texts.
  const body::BodyProfile p = body::readProfile(app());
  Genere = p.Genere;
  LivelloEsercizi = p.LivelloEsercizi;
  PesoInKg = p.PesoInKg;
  PesoInLb = p.PesoInLb;
  AltezzaInCm = p.AltezzaInCm;
  AltezzaFT = p.AltezzaFT;
  AltezzaIN = p.AltezzaIN;
  EtaInAnni = p.EtaInAnni;
  MetabolismoBasale = basalRate(Genere, PesoInKg, AltezzaInCm, EtaInAnni);
  CoefficienteAttivita = activityFactor(LivelloEsercizi);
  CalorieGiornaliereNecessarie = MetabolismoBasale * CoefficienteAttivita;

  ScreenFrame::header(*this, kit::kViola, txt.TitoloStanza);
  band_ = PictureBand{"SPR_ICONA_DIETA", kBandH, kit::kViola};
  SCR_ANALYTICS_SCREEN_VIEW(app());

  // These flags are cleared before the keypad test at the end of create(), which requires
  // PulsantiOff to be 0 and PulsantiAttivi to be 1.
  gl.PulsantiAttivi = 1;
  DietePronte = 0;
  PulsantiOff = 0;
  layOut();
  // Needs pageEnd_, so layOut() has to run first. When the rule returns true, create() stops here
  // and neither the stored scroll height nor the opening keypad is applied.
  if (variant_.wholePage && applyTallScreenRule(*this, pageEnd_, OBJ_SCROLL_MAIN_DELAY::kName)) return;
  // Takes up the camera height that roomEnd() stored.
  setCameraYClamped(*this, gl.fabbisogno_yview);
  (void)rt;

  if (variant_.keypadAtBuild && PulsantiOff == 0 && gl.PulsantiAttivi == 1 && gl.Disattivato == 0)
    openKeypad(body::kPesoInKg);
}

// Walks down the page with a cursor: y is where the next item starts, and bottom is the lower edge
// of the last one without its gap. Changing a height or gap moves everything below it, and drawing
// and hit testing follow because both read the stored rectangles.
void BodyPage::layOut() {
  const AppGlobals& gl = g();
  const double w = gl.AreaSinistra - 2 * kMarginX;
  double y = kit::contentTop(gl) + 30 + kBandH;
  double bottom = 0;
  bool firstTitle = true;
  auto title = [&](const std::string& text) {
    // Measured from bottom, not from y, so the space above a title is 20 whatever gap the
    // preceding rows use.
    if (!firstTitle) y = bottom + 20;
    if (variant_.wholePage) {
      auto* t = runtime().create<OBJ_ITEM_TITOLO_SOCIAL>(static_cast<float>(kMarginX), static_cast<float>(y));
      t->TestoTitolo = text;
      t->AltezzaPlacca = kTitleH;
      t->Carattere = 1;
      t->ColoreSprite = 89;
      t->ColoreFont = kBlack;
    }
    // The cursor moves on even when no title object is created, so the rectangles do not depend on
    // the variant.
    y += firstTitle ? 70 : 80;
    firstTitle = false;
  };
  // A width of 0 means the full column. With h = 120 and gap = 1 the cursor advances 121 while
  // bottom stops at 120.
  auto place = [&](double h, double gap, double x = kMarginX, double width = 0) {
    const HitRect r = HitRect::ofSize(x, y, width > 0 ? width : w, h);
    bottom = y + h;
    y += h + gap;
    return r;
  };

  title(txt.TxtInserisciDati);
  // With AreaSinistra at 450 the column is 400 wide and each half 195: Uomo spans 25 to 220 and
  // Donna 230 to 425, leaving 10 between them.
  const double half = w / 2 - 5;
  rects_[Uomo] = HitRect::ofSize(kMarginX, y, half, kButtonH);
  rects_[Donna] = HitRect::ofSize(kMarginX + half + 10, y, half, kButtonH);
  // Both halves share one row, so this call just moves the cursor past it and its rectangle is
  // dropped.
  place(kButtonH, kButtonGap);
  for (Control c : {CambiaUnita, Peso, Altezza, Eta}) rects_[c] = place(kButtonH, kButtonGap);
  title(txt.TxtLivelloAttivita);
  for (Control c : {AttiviNo, AttiviLeggero, AttiviModerato, AttiviIntenso, AttiviMoltoIntenso})
    rects_[c] = place(kRowH, kRowGap);
  title(txt.TxtRisultati);
  basale_ = place(kPlateH, kPlateGap);
  fabbisogno_ = place(kPlateH, kPlateGap);
  title(txt.TxtGeneraDieta);
  for (Control c : {PianoIpo, PianoNormo, PianoIper}) rects_[c] = place(kRowH, kPlanGap);
  pageEnd_ = std::round(bottom + 10 + 20);
}

// ---- frame ----

void BodyPage::step() {
  // The metric fields decide even in imperial mode. create() leaves DietePronte at 0, so the plans
  // stay locked until the first step() finds sex, level, weight, height and age all present.
  DietePronte = variant_.wholePage && !Genere.empty() && !LivelloEsercizi.empty() && PesoInKg != 0 &&
                        AltezzaInCm != 0 && EtaInAnni != 0
                    ? 1
                    : 0;
}

bool BodyPage::imperial() const { return body::isImperial(g()); }

// Sets PulsantiOff so that globalRelease() ignores the page beneath the keypad; create() clears it
// when the page is rebuilt. In imperial mode cosa is still the metric key, and the class of keypad
// created is what differs. Age uses the plain keypad in both modes.
void BodyPage::openKeypad(std::string_view cosa) {
  PulsantiOff = 1;
  const bool imp = imperial();
  NumericKeypad* k = nullptr;
  std::string testo;
  if (cosa == body::kPesoInKg && imp) {
    k = runtime().create<OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO>();
    testo = txt.TxtPesoInLb;
  } else if (cosa == body::kAltezzaInCm && imp) {
    k = runtime().create<OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN>();
    testo = txt.TxtAltezzaInFtIn;
  } else {
    k = runtime().create<OBJ_DIETA_TASTIERINO_NUMERICO>();
    testo = cosa == body::kPesoInKg ? txt.TxtPesoInKg : cosa == body::kAltezzaInCm ? txt.TxtAltezzaInCm : txt.TxtEtaInAnni;
  }
  k->CosaModifico = std::string(cosa);
  k->Testo = testo;
}

void BodyPage::choosePlan(Control plan) {
  // Indexed by plan - PianoIpo, so the enum must keep PianoIpo, PianoNormo and PianoIper
  // consecutive and in this order.
  static constexpr std::string_view kTipo[] = {body::kIpoCalorica, body::kNormoCalorica, body::kIperCalorica};
  const double target = planTarget(plan, CalorieGiornaliereNecessarie);
  // A plan that was not saved does not open the diet built on it.
  if (!body::changeProfile(app(), ValueMap{{std::string(body::kCalorieTarget), target},
                                           {std::string(body::kTipoDieta), std::string(kTipo[plan - PianoIpo])}}))
    return;
  // One ripple: nothing on the page acts again before the screen changes.
  PulsantiOff = 1;
  setOpeningHeight(app(), ROOM_DIETA_PERSONALIZZATA_SETTIMANA, kAltezzaDieta);
  auto* ripple = runtime().create<OBJ_ANIMA_RIPPLE_SINISTRA>(0, 200, -1);
  // No gotoRoom() call is made here: the destination is handed to the ripple.
  ripple->Stanza = ROOM_DIETA_PERSONALIZZATA_SETTIMANA;
  ripple->ColoreCerchio = g().ColoreHeader;
}

void BodyPage::globalRelease(float fx, float fy) {
  const AppGlobals& gl = g();
  // PulsantiOff covers both an open keypad and a plan already chosen, so a second tap cannot start
  // another action while either is pending.
  if (!variant_.wholePage || gl.PulsantiAttivi != 1 || gl.Disattivato != 0 || PulsantiOff != 0) return;
  if (!onScrollingContent(app(), fy)) return;
  const double x = fx, y = fy;
  App& a = app();
  Runtime& rt = runtime();
  auto setKey = [&](std::string_view key, std::string_view value) {
    // The rebuilt page reads the profile again, so a failed save shows the old choice.
    (void)body::changeProfile(a, ValueMap{{std::string(key), std::string(value)}});
    rt.restartRoom();
  };
  // The first matching rectangle wins. Plans are tested together with DietePronte, so tapping one
  // while data is missing does nothing.
  if (rects_[Uomo].contains(x, y)) setKey(body::kGenere, body::kUomo);
  else if (rects_[Donna].contains(x, y)) setKey(body::kGenere, body::kDonna);
  else if (rects_[Peso].contains(x, y)) openKeypad(body::kPesoInKg);
  else if (rects_[Altezza].contains(x, y)) openKeypad(body::kAltezzaInCm);
  else if (rects_[Eta].contains(x, y)) openKeypad(body::kEtaInAnni);
  else if (rects_[AttiviNo].contains(x, y)) setKey(body::kLivelloEsercizi, body::kEsercizioNo);
  else if (rects_[AttiviLeggero].contains(x, y)) setKey(body::kLivelloEsercizi, body::kEsercizioLeggero);
  else if (rects_[AttiviModerato].contains(x, y)) setKey(body::kLivelloEsercizi, body::kEsercizioModerato);
  else if (rects_[AttiviIntenso].contains(x, y)) setKey(body::kLivelloEsercizi, body::kEsercizioIntenso);
  else if (rects_[AttiviMoltoIntenso].contains(x, y))
    setKey(body::kLivelloEsercizi, body::kEsercizioMoltoIntenso);
  else if (DietePronte == 1 && rects_[PianoNormo].contains(x, y)) choosePlan(PianoNormo);
  else if (DietePronte == 1 && rects_[PianoIper].contains(x, y)) choosePlan(PianoIper);
  else if (DietePronte == 1 && rects_[PianoIpo].contains(x, y)) choosePlan(PianoIpo);
  else if (rects_[CambiaUnita].contains(x, y)) rt.gotoRoom(ROOM_CAMBIA_UNITA);
}

void BodyPage::roomEnd() {
  AppGlobals& gl = g();
  gl.fabbisogno_yview = runtime().camera().y;
  // Replaces the ROOM_MAIN_HOME that create() stored, for variants that want this page itself
  // recorded as the previous room.
  if (variant_.recordsItselfOnEnd) gl.StanzaPrecedente = runtime().currentRoom();
}

// ---- drawing ----

void BodyPage::draw(Renderer& r) {
  const AppGlobals& gl = g();
  SCR_DRAW_IMMAGINE_HEAD(*this, band_, r);
  // The background starts where the head picture ends, 30 above the first title placed by
  // layOut(). It is painted before the buttons and rows, which would otherwise be covered.
  const float top = static_cast<float>(kit::contentTop(gl) + kBandH);
  r.drawSpriteStretched(kit::kSprPixel, 0, 0, top, static_cast<float>(gl.AreaSinistra),
                        static_cast<float>(kPageHeight), kit::kGrigioPagina);
  if (!variant_.wholePage) return;
  // Comes before the first text of the frame, since all the draw calls below share this memo.
  fits_.restart();
  drawButtons(r);
  drawRows(r);
  drawPlates(r);
  drawPlans(r);
}

void BodyPage::drawButtons(Renderer& r) {
  const bool imp = imperial();
  // Pounds, feet and inches are shown as stored in the profile, not converted here from the metric
  // values.
  const std::string peso = txt.TxtPeso + ": " + (imp ? numberToText(PesoInLb) + " lb" : numberToText(PesoInKg) + " kg");
  const std::string altezza =
      txt.TxtAltezza + ": " +
      (imp ? numberToText(AltezzaFT) + " ft " + numberToText(AltezzaIN) + " in" : numberToText(AltezzaInCm) + " cm");
  const std::string eta = txt.TxtEta + ": " + numberToText(EtaInAnni);
  struct Button {
    Control c;
    const std::string* text;
    bool set;
    const char* icon;
    Color iconColour;
  };
  // The texts are pointed to, not copied, so peso, altezza and eta must stay alive as locals until
  // the loop ends. Whether weight and height count as set is judged on the metric fields, as in
  // step().
  const Button buttons[] = {
      {Uomo, &txt.TxtUomo, Genere == body::kUomo, "SPR_ICO_UOMO", kBlu},
      {Donna, &txt.TxtDonna, Genere == body::kDonna, "SPR_ICO_DONNA", kit::kRosa},
      {CambiaUnita, &txt.TxtCambiaUnita, false, nullptr, kWhite},
      {Peso, &peso, PesoInKg != 0, nullptr, kWhite},
      {Altezza, &altezza, AltezzaInCm != 0, nullptr, kWhite},
      {Eta, &eta, EtaInAnni != 0, nullptr, kWhite},
  };
  for (const Button& b : buttons) {
    const HitRect& k = rects_[b.c];
    fillRect(r, k, b.set ? kTeal : kWhite);
    const float cy = static_cast<float>(k.top + k.height() / 2);
    // Centred, with room to spare beside the icon on the left and the tick on the right.
    const float room = static_cast<float>(k.width() - 2 * (b.icon ? kIconRoom : kTickRoom));
    // Room is taken off both sides equally because the text is centred: a sex button 195 wide
    // leaves 85, a wide button of 400 leaves 276.
    TextStyle s = textFont();
    s.scale = fits_.shrinkToFit(r, *b.text, s, room, 0.5f);
    r.drawText(static_cast<float>(k.left + k.width() / 2), cy, *b.text, s);
    if (b.icon) kit::drawCentred(app(), r, b.icon, static_cast<float>(k.left + 30), cy, 0, 0, b.iconColour);
    const float right = static_cast<float>(k.right - 30);
    // The tick is drawn whether or not the value is set; the fill colour is what changes.
    // CambiaUnita opens another room and gets a chevron instead.
    if (b.c == CambiaUnita) kit::drawCentred(app(), r, kit::kSprChevron, right, cy, 0, 0, kVerde);
    else kit::drawCentred(app(), r, kit::kSprTick, right, cy, 0, 0, kWhite);
  }
}

void BodyPage::drawRows(Renderer& r) {
  struct Row {
    Control c;
    std::string_view livello;
    const std::string *main, *sotto;
    Color circle;
  };
  const Row rows[] = {
      {AttiviNo, body::kEsercizioNo, &txt.Txt_AttiviNo_Main, &txt.Txt_AttiviNo_Sotto, kGrigioChiaro},
      {AttiviLeggero, body::kEsercizioLeggero, &txt.Txt_AttiviLeggero_Main, &txt.Txt_AttiviLeggero_Sotto, kBlu},
      {AttiviModerato, body::kEsercizioModerato, &txt.Txt_AttiviModerato_Main, &txt.Txt_AttiviModerato_Sotto, kVerde},
      {AttiviIntenso, body::kEsercizioIntenso, &txt.Txt_AttiviIntenso_Main, &txt.Txt_AttiviIntenso_Sotto, kit::kGiallo},
      {AttiviMoltoIntenso, body::kEsercizioMoltoIntenso, &txt.Txt_AttiviMoltoIntenso_Main,
       &txt.Txt_AttiviMoltoIntenso_Sotto, kit::kRosa},
  };
  for (const Row& row : rows) {
    const HitRect& k = rects_[row.c];
    fillRect(r, k, LivelloEsercizi == row.livello ? kTeal : kWhite);
    const float cx = static_cast<float>(k.left + 48), cy = static_cast<float>(k.top + 58);
    r.drawCircle(cx, cy, kCircleR, row.circle);
    kit::drawCentred(app(), r, "SPR_ICO_ATTIVITA", cx, cy, 0);
    rowText(r, fits_, k.left, k.top + 20, *row.main, kit::kGrigioInchiostro, 1);
    // At scale 0.8 the line step of 30 becomes 24, so two lines starting at 60 end at 108, inside
    // the row's 120.
    rowText(r, fits_, k.left, k.top + 60, *row.sotto, kBlu, kSmall);
    kit::drawCentred(app(), r, kit::kSprTick, static_cast<float>(k.left + 370),
                     static_cast<float>(k.top + 58), 0);
  }
}

void BodyPage::drawPlates(Renderer& r) {
  const bool ready = DietePronte == 1;
  struct Plate {
    const HitRect* k;
    const std::string* label;
    double value;
    Color colour;
  };
  for (const Plate& p : {Plate{&basale_, &txt.TxtBasale, MetabolismoBasale, kVerde},
                         Plate{&fabbisogno_, &txt.TxtFabbisogno, CalorieGiornaliereNecessarie, kBlu}}) {
    fillRect(r, *p.k, kWhite);
    const float cx = static_cast<float>(p.k->left + 200);
    TextStyle label = textFont();
    label.scale = fits_.shrinkToFit(r, *p.label, label, static_cast<float>(p.k->width() - 20), 0.6f);
    r.drawText(cx, static_cast<float>(p.k->top + 35), *p.label, label);
    // Until the profile is complete both plates show the missing-data text, even if a figure
    // behind them is already nonzero. The font below switches along with it.
    const std::string value = ready ? numberToText(std::round(p.value)) : txt.TxtMancanoDati;
    TextStyle s{.font = ready ? "RobotoThinNumeri71" : "OpenSans18", .color = p.colour, .halign = HAlign::Center,
                .valign = VAlign::Middle};
    // A value of many digits shrinks to the plate rather than run off it.
    s.scale = fits_.shrinkToFit(r, value, s, static_cast<float>(p.k->width() - 20), 0.1f);
    r.drawText(cx, static_cast<float>(p.k->top + 155), value, s);
  }
}

void BodyPage::drawPlans(Renderer& r) {
  const bool ready = DietePronte == 1;
  struct Plan {
    Control c;
    const std::string *main, *sotto;
    Color circle;
    const char* icon;
    float rotation;
  };
  const Plan plans[] = {
      {PianoIpo, &txt.TxtIpoCalorica_Main, &txt.TxtIpoCalorica_Sotto, kit::kGiallo, "SPR_ICO_MENO", 0},
      {PianoNormo, &txt.TxtNormoCalorica_Main, &txt.TxtNormoCalorica_Sotto, kVerde, "SPR_ICO_PAUSA", -90},
      {PianoIper, &txt.TxtIperCalorica_Main, &txt.TxtIperCalorica_Sotto, kit::kRosa, "SPR_ICO_PLUS", 0},
  };
  for (const Plan& p : plans) {
    const HitRect& k = rects_[p.c];
    fillRect(r, k, kWhite);
    const float cx = static_cast<float>(k.left + 48), cy = static_cast<float>(k.top + 58);
    r.drawCircle(cx, cy, kCircleR, p.circle);
    kit::drawCentred(app(), r, p.icon, cx, cy, 0, p.rotation);
    rowText(r, fits_, k.left, k.top + 20, *p.main, kit::kGrigioInchiostro, 1);
    // The chevron appears only when globalRelease() would accept a tap on the plan.
    if (ready) {
      rowText(r, fits_, k.left, k.top + 60, *p.sotto, kBlu, kSmall);
      kit::drawCentred(app(), r, kit::kSprChevron, static_cast<float>(k.left + 370), cy, 0, 0, kGrigioChiaro);
    } else if (p.c != PianoIper) {
      rowText(r, fits_, k.left, k.top + 55, *p.sotto, kBlu, kSmall);
      rowText(r, fits_, k.left, k.top + 85, txt.TxtMancanoDati, kRosso, kSmall);
    } else {
      // Here the missing-data text takes the place of the description, in the description's own
      // colour and position.
      rowText(r, fits_, k.left, k.top + 60, txt.TxtMancanoDati, kBlu, kSmall);
    }
  }
}
