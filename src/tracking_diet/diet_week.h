#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/header.h"
#include "kit/list_rows.h"
#include "kit/style.h"
#include "kit/transitions.h"

// What the diet screens share: their colours and texts, the weekday row and its expanding
// transition (the personalised week and the legacy week), the day band (both days, and the
// transition's patch over it), and the tap lock of the weeks.

namespace dieta {
inline constexpr Color kViola = kit::kViola;  // header, transitions, picture band
inline constexpr Color kAzzurro = kit::kBluApp;
inline constexpr Color kVerde = kit::kVerdeChiaro;
inline constexpr Color kGiallo = kit::kGiallo;
inline constexpr const char* kSprDieta = "SPR_ICONA_DIETA";  // the home card's diet picture
}  // namespace dieta

// ---- texts ----

// SCR_TXT_DIETA_SETTIMANA: the weeks' title and the day names.
struct TxtDietaSettimana {
  std::string_view TitoloStanza;
  std::string_view TxtLunedi, TxtMartedi, TxtMercoledi, TxtGiovedi, TxtVenerdi, TxtSabato, TxtDomenica;
};
TxtDietaSettimana SCR_TXT_DIETA_SETTIMANA(std::string_view lingua);

// SCR_TXT_ITEM_GIORNO: the weekday rows' and the day transition's label.
struct TxtItemGiorno {
  std::string_view TxtConsigliPer;
};
TxtItemGiorno SCR_TXT_ITEM_GIORNO(std::string_view lingua);

// SCR_TXT_DIETA_GIORNO: the days' header, band label and meal titles (the personalised day's
// with a colon, the legacy day's in capitals).
struct TxtDietaGiorno {
  std::string_view TitoloStanza;
  std::string_view TxtConsigliPer;
  std::string_view TxtTitoloColazione, TxtTitoloSpuntino, TxtTitoloPranzo, TxtTitoloCena;
  std::string_view TxtConsiglio, TxtColazione, TxtSpuntino, TxtPranzo, TxtCena;
};
TxtDietaGiorno SCR_TXT_DIETA_GIORNO(std::string_view lingua);

// SCR_TXT_GIORNI_MULTI: an Italian weekday name in the language ("HOLIDAY" for any other value).
std::string_view SCR_TXT_GIORNI_MULTI(std::string_view giornoItaliano, std::string_view lingua);

// The day name of a week row's key "1" (Monday) to "7"; "" for any other key.
std::string_view weekdayName(const TxtDietaSettimana& t, std::string_view giorno);

// ---- the weeks' tap lock ----

// Once a row or the header button of a week starts a transition, nothing else on that screen
// takes a tap (two transitions would run). The gate reopens when the screen ends.
void lockDietTaps(App& app);
// The header button starts its overlay transition itself: a week's controller calls this each
// frame to lock as soon as one was started from this screen.
void lockWhenOverlayStarted(App& app);

// ---- the rows of the weeks ----

// A row of the diet lists: white plate, line under it, the grey label and after it the value
// (shrunk when it would run past the row), and the chevron when asked.
struct DietRowLook {
  std::string_view label;
  float labelWidth = 0;  // of the label without its trailing space
  std::string_view value;
  Color valueColour = kBlack;
  bool chevron = false;
  float valueScale = 1;
};
void drawDietRow(AppObject& row, Renderer& r, float width, float height, const DietRowLook& look);
// The scale at which `value` fits the row after its label.
float dietRowValueScale(Renderer& r, float width, float labelWidth, std::string_view value, bool chevron);
inline constexpr const char* kDietRowFont = "OpenSans18";

// A release on the row while both gates are open and below the header (camera y + 79 +
// HeaderH + 30 to camera y + Altezza, open bounds).
bool dietRowTapped(AppObject& row, float width, float height, float px, float py);

// ---- OBJ_ITEM_DIETA_GIORNO: a weekday row ----

class OBJ_ITEM_DIETA_GIORNO final : public DeferredSetup {
 public:
  static constexpr const char* kName = "OBJ_ITEM_DIETA_GIORNO";
  std::string TxtGiorno;
  Color ColoreScritta = kBlack;
  double AltezzaItem = 71;
  ScreenId RoomTarget = 0;  // 0 = inert
  std::string GiornoDieta;  // copied into GlobalGiornoDieta on a tap

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;

  double width() const { return width_; }
  const std::string& label() const { return label_; }
  float labelWidth() const { return labelW_; }

 private:
  std::string label_;  // "Sample Plan"
  float labelW_ = 0;
  double width_ = 400;
};

// The seven weekday rows, Monday to Sunday, at x 25 from `y`, each 90 high and `step` apart,
// opening `target`; keyed "1"-"7", or by the Italian weekday for the legacy week. Returns the
// y under the last row.
double addDietWeekRows(AppObject& controller, double y, double step, ScreenId target, bool italianKeys);

// ---- OBJ_ANIMA_GIORNO_DIETA: a weekday row growing into its day ----

// Created in screen space at (25, the tapped row's middle); a band over the row rises to the
// header while a white body grows down to the screen's bottom, then the screen changes and
// both fade. Once the body nears the header a patch is drawn exactly where the day draws its
// own band, so the change of screen does not show.
class OBJ_ANIMA_GIORNO_DIETA final : public Transition {
 public:
  static constexpr const char* kName = "OBJ_ANIMA_GIORNO_DIETA";
  ScreenId Stanza = ROOM_MAIN_HOME;
  std::string TestoPrincipale;
  std::string SottoTesto;

  void step() override;
  void drawGui(Renderer& r) override;
  bool changePending() const override { return !passed_; }

  float left() const { return left_; }
  float right() const { return right_; }
  float bandTop() const { return aTop_; }
  float bandBottom() const { return aBottom_; }
  float bodyTop() const { return bTop_; }
  float bodyBottom() const { return bBottom_; }
  float whiteAlpha() const { return alpha_; }
  bool patch() const { return patch_; }
  bool passed() const { return passed_; }

 private:
  void began() override;
  float left_ = 25, right_ = 425;
  float aTop_ = 0, aBottom_ = 0, bTop_ = 0, bBottom_ = 0;
  float line_ = 150, speed_ = 0;
  float alpha_ = 1;
  bool lineReached_ = false, bottomReached_ = false, patch_ = false;
  int passed_ = 0;
  std::string text_;
};

// The weeks' page beneath their rows: the picture band, then the grey list from under it.
void drawDietWeekPage(AppObject& week, Renderer& r, const PictureBand& picture, double measuredHeight);

// ---- the day band ----

// A white band under the header with "label: day" centred, and a faint line under it; the
// days draw it in content coordinates, the transition's patch in screen space.
void drawDietDayBand(const AppGlobals& g, Renderer& r, std::string_view text);

// Gives the current screen `height`, restarting it when its height differs (whatever the
// height, unlike the tall-screen rule). Returns true when the screen is about to restart.
bool takeScreenHeight(AppObject& controller, double height);
