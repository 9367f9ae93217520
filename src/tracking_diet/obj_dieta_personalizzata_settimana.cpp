/*
 * Builds the diet hub top to bottom inside create(): it reads the stored profile, turns its stored
 * words into display text, and lays out profile rows, two action rows and the week's rows by
 * advancing a running y. That y finally becomes measured_, which sizes the screen and is used
 * again when drawing. Two checks hand over to the calculator: a missing profile file stops the
 * build early, while an incomplete profile is found after the rows exist. Each row is its own
 * object: infoRow fills its fields after creation, setup() measures its texts, and globalRelease()
 * runs its routine and starts its transition.
 */
#include "tracking_diet/obj_dieta_personalizzata_settimana.h"

#include <filesystem>

#include "core/analytics.h"
#include "core/build_settings.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "kit/circle_button.h"
#include "kit/screen_frame.h"
#include "kit/scrollers.h"
#include "kit/style.h"
#include "kit/transitions.h"
#include "platform/numbers.h"

namespace {
// The step is one pixel more than the row height, so a thin gap separates the rows. A change to
// one of them needs the same change to the other.
constexpr double kProfileRowH = 60, kProfileStep = 61;
constexpr double kActionRowH = 70;
}  // namespace

// Fills the inherited week texts first, by assigning through the base reference, then the hub's
// own fields in one branch per language. Every branch has to set every field: one left out stays
// an empty view and its row shows blank text.
TxtDietaPersonalizzataSettimana SCR_TXT_DIETA_PERSONALIZZATA_SETTIMANA(std::string_view lingua) {
  TxtDietaPersonalizzataSettimana t;
  static_cast<TxtDietaSettimana&>(t) = SCR_TXT_DIETA_SETTIMANA(lingua);
  switch (linguaOf(lingua)) {
    case Lingua::It:
      t.TxtTipo = "Dieta";
      t.TxtGenere = "Sesso";
      t.TxtEta = "Età";
      t.TxtPeso = "Peso";
      t.TxtAltezza = "Altezza";
      t.TxtLivelloEsercizi = "Esercizio";
      t.TxtObiettivo = "Obiettivo";
      t.TxtModifica = "Modifica i Parametri";
      t.TxtAvvertenze = "Avvertenze e Condizioni";
      t.TxtEsempioSettimanale = "Esempio Settimanale";
      t.TxtNormoCalorica = "NormoCalorica";
      t.TxtIpoCalorica = "IpoCalorica";
      t.TxtIperCalorica = "IperCalorica";
      t.TxtObiettivoNormo = "Mantenimento";
      t.TxtObiettivoIpo = "Dimagrimento";
      t.TxtObiettivoIper = "Massa";
      t.TxtUomo = "Uomo";
      t.TxtDonna = "Donna";
      t.TxtEsercizioNo = "Nessuno";
      t.TxtEsercizioLeggero = "Leggero";
      t.TxtEsercizioModerato = "Moderato";
      t.TxtEsercizioIntenso = "Intenso";
      t.TxtEsercizioMoltoIntenso = "Molto Intenso";
      break;
    case Lingua::Es:
      t.TxtTipo = "Dieta";
      t.TxtGenere = "Sexso";
      t.TxtEta = "Edad";
      t.TxtPeso = "Peso";
      t.TxtAltezza = "Altura";
      t.TxtLivelloEsercizi = "Ejercicio";
      t.TxtObiettivo = "Objetivos";
      t.TxtModifica = "Editar la información";
      t.TxtAvvertenze = "Advertencias";
      t.TxtEsempioSettimanale = "Ejemplo esquema semanal";
      t.TxtNormoCalorica = "Normocalórica";
      t.TxtIpoCalorica = "Hipocalórica";
      t.TxtIperCalorica = "Hipercalórica";
      t.TxtObiettivoNormo = "Mantener el peso";
      t.TxtObiettivoIpo = "Adelgazar";
      t.TxtObiettivoIper = "Aumentar músculo";
      t.TxtUomo = "Hombre";
      t.TxtDonna = "Mujer";
      t.TxtEsercizioNo = "Sedentario";
      t.TxtEsercizioLeggero = "Actividad ligera";
      t.TxtEsercizioModerato = "Actividad moderada";
      t.TxtEsercizioIntenso = "Actividad vigorosa";
      t.TxtEsercizioMoltoIntenso = "Actividad muy vigorosa";
      break;
    // English also serves any language without a case of its own.
    default:
      t.TxtTipo = "Plan";
      t.TxtGenere = "Gender";
      t.TxtEta = "Age";
      t.TxtPeso = "Weight";
      t.TxtAltezza = "Height";
      t.TxtLivelloEsercizi = "Exercise";
      t.TxtObiettivo = "Goal";
      t.TxtModifica = "Edit Profile";
      t.TxtAvvertenze = "Terms and Conditions";
      t.TxtEsempioSettimanale = "Sample Weekly Meal Plan";
      t.TxtNormoCalorica = "NormoCaloric";
      t.TxtIpoCalorica = "Low-Calorie";
      t.TxtIperCalorica = "High-calorie";
      t.TxtObiettivoNormo = "Weight Maintenance";
      t.TxtObiettivoIpo = "Burn Fat";
      t.TxtObiettivoIper = "Muscle Building";
      t.TxtUomo = "Man";
      t.TxtDonna = "Woman";
      t.TxtEsercizioNo = "None";
      t.TxtEsercizioLeggero = "Light";
      t.TxtEsercizioModerato = "Moderate";
      t.TxtEsercizioIntenso = "Intense";
      t.TxtEsercizioMoltoIntenso = "Extreme";
  }
  return t;
}

namespace {

// The words shown for the stored values; "" for a word the hub does not know.
struct ValueWords {
  // These views point at the string literals behind the text table, not at the profile, so they
  // stay valid after the profile changes.
  std::string_view plan, goal, gender, activity;
};

// Matches each stored word against parallel arrays, where the same index must mean the same thing
// in all of them. The goal has no stored value of its own here: it follows from the plan. With
// kIpoCalorica stored, i = 1 matches, and Italian gives the plan "IpoCalorica" and the goal
// "Dimagrimento". A word without a match leaves its view empty.
ValueWords wordsFor(const TxtDietaPersonalizzataSettimana& t, const body::BodyProfile& p) {
  ValueWords w;
  const std::string_view plans[3] = {body::kNormoCalorica, body::kIpoCalorica, body::kIperCalorica};
  const std::string_view planWords[3] = {t.TxtNormoCalorica, t.TxtIpoCalorica, t.TxtIperCalorica};
  const std::string_view goals[3] = {t.TxtObiettivoNormo, t.TxtObiettivoIpo, t.TxtObiettivoIper};
  for (int i = 0; i < 3; ++i)
    if (p.TipoDieta == plans[i]) {
      w.plan = planWords[i];
      w.goal = goals[i];
    }
  if (p.Genere == body::kUomo) w.gender = t.TxtUomo;
  if (p.Genere == body::kDonna) w.gender = t.TxtDonna;
  const std::string_view levels[5] = {body::kEsercizioNo, body::kEsercizioLeggero, body::kEsercizioModerato,
                                      body::kEsercizioIntenso, body::kEsercizioMoltoIntenso};
  const std::string_view words[5] = {t.TxtEsercizioNo, t.TxtEsercizioLeggero, t.TxtEsercizioModerato,
                                     t.TxtEsercizioIntenso, t.TxtEsercizioMoltoIntenso};
  for (int i = 0; i < 5; ++i)
    if (p.LivelloEsercizi == levels[i]) w.activity = words[i];
  return w;
}

// Must accept the same three words as the plans array in wordsFor; a plan accepted only here would
// pass as complete and show an empty name and goal.
bool knownPlan(std::string_view tipo) {
  return tipo == body::kNormoCalorica || tipo == body::kIpoCalorica || tipo == body::kIperCalorica;
}

// The hub shows nothing until the calculator has what the diet needs. The imperial values
// and the target are not tested: a plan tap always stores a target.
bool incomplete(const body::BodyProfile& p) {
  // Empty text and zero both count as not entered. A profile with everything but the age,
  // EtaInAnni == 0, is therefore incomplete, and so is one whose plan word is not among the three
  // known ones.
  return p.Genere.empty() || p.LivelloEsercizi.empty() || p.PesoInKg == 0 || p.AltezzaInCm == 0 ||
         p.EtaInAnni == 0 || !knownPlan(p.TipoDieta);
}

// Creates the row first and sets its fields afterwards, so the width given here replaces the
// default from the row's create(). The texts are measured later, in setup(), once all of these
// fields are in place. An empty label makes an action row with only a value.
OBJ_DIETA_PERSONALIZZATA_ITEM_INFO* infoRow(AppObject& hub, double x, double y, double width, double height,
                                            std::string_view label, std::string value, Color colour) {
  auto* row = hub.runtime().create<OBJ_DIETA_PERSONALIZZATA_ITEM_INFO>(static_cast<float>(x), static_cast<float>(y));
  row->Testo = std::string(label);
  row->Valore = std::move(value);
  row->ColoreScritta = colour;
  row->Larghezza = width;
  row->AltezzaItem = height;
  return row;
}

}  // namespace

double SCR_DIETA_PERSONALIZZATA_SETTIMANA(AppObject& hub, double y) {
  return addDietWeekRows(hub, y, 91, ROOM_DIETA_PERSONALIZZATA_GIORNO, false);
}

// ---- the hub ----

void OBJ_DIETA_PERSONALIZZATA_SETTIMANA::create() {
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  txt_ = SCR_TXT_DIETA_PERSONALIZZATA_SETTIMANA(gl.GlobalLingua);

  // ---- frame, and the profile ----
  ScreenFrame::Parts parts;
  parts.recordPrevious = true;
  ScreenFrame::build(*this, parts);
  rt.camera().y = static_cast<float>(gl.GlobalYview);
  gl.StanzaPrecedente = ROOM_MAIN_HOME;
  // Has to come before isImperial() is asked below, so that weight and height are shown in the
  // unit this rule leaves in force.
  body::applyTemporaryUnitRule(gl);
  // Without the file there is no profile to show, so the build stops here: no rows are created,
  // and GlobalYview keeps its value because the reset further down is not reached.
  if (!std::filesystem::exists(app().savePath(gl.NomeFileMetabo))) {
    rt.gotoRoom(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
    return;
  }
  profile_ = body::readProfile(app());

  // ---- header and picture band ----
  ScreenFrame::header(*this, dieta::kViola, txt_.TitoloStanza);
  rt.create<OBJ_CERCHIO_BUTTON_ROOM>(0, 0)->Stanza = ROOM_DIETA_INFO;
  picture_ = PictureBand{dieta::kSprDieta, kPictureH, dieta::kViola};
  // The saved scroll position was given to the camera above and is used up here, so it is not
  // applied a second time on a later entry.
  gl.GlobalYview = 0;

  // ---- rows ----
  const ValueWords words = wordsFor(txt_, profile_);
  const bool imperial = body::isImperial(gl);
  const double w = gl.AreaSinistra - 50;
  double y = kit::contentTop(gl) + 35 + kPictureH;
  const Color blu = dieta::kAzzurro;
  infoRow(*this, 25, y, w, kProfileRowH, txt_.TxtTipo,
          std::string(words.plan) + " (" + numberToText(profile_.CalorieTarget) + " Kcal)", blu);
  y += kProfileStep;
  // The half rows split w unevenly but still end at the same right edge as the full rows, with one
  // pixel between them. For w = 400, the gender row runs from 25 to 254 and the age row from 255
  // to 425; below them, weight runs from 25 to 224 and height from 225 to 425.
  infoRow(*this, 25, y, w / 2 + 29, kProfileRowH, txt_.TxtGenere, std::string(words.gender), blu);
  infoRow(*this, 25 + w / 2 + 30, y, w / 2 - 30, kProfileRowH, txt_.TxtEta, numberToText(profile_.EtaInAnni), blu);
  y += kProfileStep;
  infoRow(*this, 25, y, w / 2 - 1, kProfileRowH, txt_.TxtPeso,
          imperial ? numberToText(profile_.PesoInLb) + "lb" : numberToText(profile_.PesoInKg) + "kg", blu);
  infoRow(*this, 25 + w / 2, y, w / 2, kProfileRowH, txt_.TxtAltezza,
          imperial ? numberToText(profile_.AltezzaFT) + " ft" + numberToText(profile_.AltezzaIN) + "in"
                   : numberToText(profile_.AltezzaInCm) + "cm",
          blu);
  y += kProfileStep;
  infoRow(*this, 25, y, w, kProfileRowH, txt_.TxtLivelloEsercizi, std::string(words.activity), blu);
  y += kProfileStep;
  infoRow(*this, 25, y, w, kProfileRowH, txt_.TxtObiettivo, std::string(words.goal), blu);
  y += kProfileStep;
  // The action rows pass no label, which makes setup() take a label width of 0. Icona = 1 both
  // draws the chevron and is taken into account when the value is scaled.
  auto* edit = infoRow(*this, 25, y, w, kActionRowH, "", std::string(txt_.TxtModifica), kit::kRosa);
  edit->Icona = 1;
  edit->RoomTarget = ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO;
  edit->OnClick = routine::SCR_FABBISOGNO_YVIEW;
  edit->Transizione = "RippleSinistra";
  y += 71;
  auto* terms = infoRow(*this, 25, y, w, kActionRowH, "", std::string(txt_.TxtAvvertenze), kit::kRosa);
  terms->Icona = 1;
  terms->RoomTarget = ROOM_DIETA_INFO;
  terms->Transizione = "Overlay";
  y += 85;
  auto* title = rt.create<OBJ_ITEM_TITOLO_SOCIAL>(25, static_cast<float>(y));
  title->TestoTitolo = std::string(txt_.TxtEsempioSettimanale);
  title->AltezzaPlacca = 60;
  title->Carattere = 1;
  title->ColoreFont = kBlack;
  y += 70;
  y = SCR_DIETA_PERSONALIZZATA_SETTIMANA(*this, y);

  // GlobalProgrammaCorrente is shared with the fixed week, which SCR_VECCHIA_DIETA sets to another
  // diet, so the hub puts its own diet back on each full build.
  gl.GlobalProgrammaCorrente = gl.GlobalDietaCorrente;
  measured_ = y + 35;
  // Tested last, after the rows are built from whatever the profile holds. The tall screen rule is
  // applied only when the hub is going to stay.
  if (incomplete(profile_)) {
    // The change takes effect at the end of this handler, before anything of the hub is drawn.
    rt.gotoRoom(ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO);
  } else {
    applyTallScreenRule(*this, measured_);
  }
  SCR_ANALYTICS_SCREEN_VIEW(app());
}

void OBJ_DIETA_PERSONALIZZATA_SETTIMANA::step() { lockWhenOverlayStarted(app()); }

void OBJ_DIETA_PERSONALIZZATA_SETTIMANA::draw(Renderer& r) { drawDietWeekPage(*this, r, picture_, measured_); }

// ---- OBJ_DIETA_PERSONALIZZATA_ITEM_INFO ----

void OBJ_DIETA_PERSONALIZZATA_ITEM_INFO::create() {
  DeferredSetup::create();
  // A default for full-width rows: 25 pixels of margin on either side. It is set in create() so
  // that infoRow can still narrow it afterwards.
  Larghezza = g().AreaSinistra - 50;
}

void OBJ_DIETA_PERSONALIZZATA_ITEM_INFO::setup() {
  Renderer& r = app().renderer();
  // Measured once here and kept, so draw() reuses the same label width and value scale on each
  // frame. Changing Testo, Valore or Larghezza after this point would leave both out of date.
  labelW_ = Testo.empty() ? 0 : r.textWidth(Testo, TextStyle{.font = kDietRowFont});
  valueScale_ = dietRowValueScale(r, static_cast<float>(Larghezza), labelW_, Valore, Icona == 1);
}

void OBJ_DIETA_PERSONALIZZATA_ITEM_INFO::globalRelease(float px, float py) {
  const float w = static_cast<float>(Larghezza), h = static_cast<float>(AltezzaItem);
  if (!dietRowTapped(*this, w, h, px, py)) return;
  // The routine runs before the target is checked, so a row with a routine but no target still
  // does its work, and the routine has finished before any transition is created.
  if (OnClick != 0) app().routines().run(OnClick, app(), this);
  if (RoomTarget == 0) return;
  Runtime& rt = runtime();
  const Color colour = g().ColoreHeader;
  if (Transizione == "RippleSinistra") {
    // The row's y is a content coordinate and the ripple wants a screen one, hence the camera is
    // subtracted; 35 is half of the 70-pixel action row. A row at y = 900 with the camera at 300
    // starts the ripple at 635.
    auto* t = rt.create<OBJ_ANIMA_RIPPLE_SINISTRA>(25, y - rt.camera().y + 35);
    t->ColoreCerchio = colour;
    t->Stanza = RoomTarget;
  } else if (Transizione == "Overlay") {
    SCR_OVERLAY_TOUCH(app(), RoomTarget, colour);
  } else {
    return;
  }
  // Reached only when a transition has been started. An inert row or an unknown Transizione
  // returns earlier and leaves taps as they were.
  lockDietTaps(app());
}

void OBJ_DIETA_PERSONALIZZATA_ITEM_INFO::draw(Renderer& r) {
  drawDietRow(*this, r, static_cast<float>(Larghezza), static_cast<float>(AltezzaItem),
              DietRowLook{.label = Testo, .labelWidth = labelW_, .value = Valore, .valueColour = ColoreScritta,
                          .chevron = Icona == 1, .valueScale = valueScale_});
}
