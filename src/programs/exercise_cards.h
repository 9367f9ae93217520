#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/style.h"
#include "kit/cards.h"
#include "kit/list_rows.h"
#include "core/routine_args.h"
#include "core/routines.h"

// The rows the program screens build from a day's exercises, the placard that invites to start,
// and the routines that start a workout.

struct TxtItemAnteprima {
  std::string TxtEsercizio;
  std::string TxtAnteprima;
};
TxtItemAnteprima SCR_TXT_ITEM_ANTEPRIMA(std::string_view lingua);

// ---- exercise cards ----

// A card that opens the exercise's preview when tapped. The creator sets NumeroEsercizio and
// IdEsercizio right after creating it, and may change its height.
class ExerciseCard : public AppObject {
 public:
  int NumeroEsercizio = 0;  // 0 = an empty card: only its plate
  std::string IdEsercizio = "none";
  double height = 150;
  double width = 400;  // AreaSinistra - 50
  // The fixed bar under the list whose band takes no card taps (the START bar's height).
  double BarraSottoH = 100;

  void create() override;
  void globalRelease(float x, float y) override;

 protected:
  explicit ExerciseCard(double h, ScreenId preview) : height(h), preview_(preview) {}
  ScreenId preview_;
  TxtItemAnteprima txt_;
};

class OBJ_ITEM_ANTEPRIMA : public ExerciseCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_ANTEPRIMA";
  OBJ_ITEM_ANTEPRIMA() : ExerciseCard(150, 39) {}
  void draw(Renderer& r) override;

 protected:
  OBJ_ITEM_ANTEPRIMA(double h) : ExerciseCard(h, 39) {}

 private:
  std::string label_;  // "Exercise n", rebuilt when n changes
  int labelFor_ = -1;
};

class OBJ_ITEM_ANTEPRIMA_BIG final : public OBJ_ITEM_ANTEPRIMA {
 public:
  static constexpr const char* kName = "OBJ_ITEM_ANTEPRIMA_BIG";
  OBJ_ITEM_ANTEPRIMA_BIG() : OBJ_ITEM_ANTEPRIMA(300) {}
};

// The catalogue's card: the exercise's name instead of its number; opens the catalogue preview.
class OBJ_ITEM_ANTEPRIMA_ELENCO final : public ExerciseCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_ANTEPRIMA_ELENCO";
  OBJ_ITEM_ANTEPRIMA_ELENCO() : ExerciseCard(150, 40) {}
  void create() override;
  void timer(int n) override;
  void draw(Renderer& r) override;

  const std::string& nome() const { return nome_; }

 private:
  std::string nome_ = "none";
  std::string code_;  // "E<id>"
};

// ---- the tip card: a text with a check mark, no taps ----

class OBJ_ITEM_AVVISO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_ITEM_AVVISO";
  static constexpr double kLineSep = 35;
  std::string FraseIntroduttiva;
  double AltezzaFraseIntroduttiva = 0;  // the text's height T, measured by the creator
  Color ColoreSfondoFrase{37, 155, 36};

  void draw(Renderer& r) override;
  double height() const { return AltezzaFraseIntroduttiva + 50; }
  // T for `text`, as the creators measure it.
  static double measure(Renderer& r, std::string_view text, double areaSinistra);
};

// ---- the placard ----

// A coloured plate with a text and a chevron. "Scalino" docks above the START bar and runs a
// routine when tapped where it rests at the end of the page; "Placca" stays put and takes no taps.
class OBJ_ITEM_NEUTRO_SCRIPT final : public DeferredSetup, public RoutineArgsSource {
 public:
  static constexpr const char* kName = "OBJ_ITEM_NEUTRO_SCRIPT";
  static constexpr double kLineSep = 35;

  std::string TestoPrincipale;
  double AltezzaTesto = 0;
  std::string SottoTesto;
  std::string Versione = "Placca";
  int ScriptDaEseguire = 0;
  int TargetRoom = -1;
  Color ColoreTransi = kit::kVerdeStart;
  std::string ProgrammaCorrente;  // GlobalProgrammaCorrente at creation
  Color ColoreBlend = kWhite;
  double AltraBarraH = 0;
  // The bar's real height: its band takes no placard taps (the big START bar is 140).
  double BarraRealeH = -1;  // < 0 = AltraBarraH
  std::string SpriteIcona = kit::kSprChevron;
  double AlfaPlacca = 1;

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;
  RoutineArgs routineArgs(int number) const override;  // (TargetRoom, ColoreTransi) to 188

  // The placard's text height, as the creators measure it.
  static double measure(Renderer& r, std::string_view text, double areaSinistra);
  double plateHeight() const { return AltezzaTesto + 100; }
  bool acted() const { return acted_; }

 protected:
  void setup() override;

 private:
  bool scalino() const { return Versione == "Scalino"; }
  bool ready_ = false, acted_ = false;
  double w_ = 450, textX_ = 0, textY_ = 0, circleY_ = 0;
};

// ---- the workout start ----

// Routine 116: the workout starts at its first exercise, by the start ripple from the touch point.
void SCR_START_ALLENAMENTO(App& app, Instance* caller);
// A bottom START band tested by the routine itself (camera y + view height - 70 < y < - 10,
// camera x + 10 < x < camera x + AreaSinistra - 10). Returns whether it started.
bool SCR_PREMI_START(App& app, float x, float y);

void registerExerciseCards(App& app);
