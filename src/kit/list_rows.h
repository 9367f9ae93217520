#pragma once
#include <string>

#include "core/app_object.h"
#include "kit/style.h"
#include "core/routine_args.h"
#include "core/routines.h"

// ---- the ListRow contract ----

// Both input gates open: no drag moves the list (PulsantiAttivi 1) and no in-screen dialog is
// open (Disattivato 0). Every row and button tests it before it reacts.
inline bool inputOpen(const AppGlobals& g) { return g.PulsantiAttivi == 1 && g.Disattivato == 0; }

// Locks on the tap gate: a veil or a control that briefly locks input shuts PulsantiAttivi and
// holds it shut until it lets go. A drag scroller opens the gate at every release, but never
// while a lock is held, so nothing reopens a veil but its owner. A screen change drops them all.
inline void lockTaps(AppGlobals& g) {
  ++g.TapLocks;
  g.PulsantiAttivi = 0;
}
inline void unlockTaps(AppGlobals& g) {
  if (g.TapLocks > 0) --g.TapLocks;
  if (g.TapLocks == 0) g.PulsantiAttivi = 1;
}
// A drag's release, a new settings row: the gate opens unless a lock holds it.
inline void openTapsUnlessLocked(AppGlobals& g) {
  if (g.TapLocks == 0) g.PulsantiAttivi = 1;
}

// The part of the screen in which a row's tap counts: open bounds on the release's content y.
struct ContentBand {
  double top = 0, bottom = 0;
  bool contains(double y) const { return y > top && y < bottom; }
};

// A row's create() runs before its creator sets its fields; a row that needs them for its
// layout does that work one frame later, in setup().
class DeferredSetup : public AppObject {
 public:
  void create() override;
  void timer(int n) override;

 protected:
  virtual void setup() {}
  virtual void onTimer(int n) {}
};

// The silver flash of a tapped row and its delayed action (two frames for the generic rows).
class RowFlash {
 public:
  void raise(double by = 0.3) { alpha_ = alpha_ + by > 1 ? 1 : alpha_ + by; }
  void clear() { alpha_ = 0; }
  double alpha() const { return alpha_; }

 private:
  double alpha_ = 0;
};

inline constexpr int kRowActionTimer = 0;
inline constexpr int kRowActionFrames = 2;

// ---- OBJ_ITEM_TITOLO_SOCIAL: a section title, no tap ----

class OBJ_ITEM_TITOLO_SOCIAL final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_ITEM_TITOLO_SOCIAL";
  std::string TestoTitolo = "none";
  double AltezzaPlacca = 60;
  int Carattere = 1;  // 1 section-title font, 2 paragraph font
  Color ColoreFont = kBlack;
  int ColoreSprite = 96;  // kept for creators, not drawn

  void draw(Renderer& r) override;
};

// ---- OBJ_ITEM_SETTING: a settings-style row that runs a routine by number ----

class OBJ_ITEM_SETTING final : public AppObject, public RoutineArgsSource {
 public:
  static constexpr const char* kName = "OBJ_ITEM_SETTING";
  // Icons of IconaDestra.
  static constexpr int kNoIcon = 89, kTick = 63, kChevron = 72;
  static constexpr double kLineSep = 30;
  static constexpr double kIconRoom = 45;

  std::string TestoItem = "none";
  double AltezzaTesto = 0;
  double MargineSopraSotto = 50;
  Color ColoreTesto = kBlack;
  int IconaDestra = kNoIcon;
  Color IconaColor = kWhite;
  int ScriptDaEseguire = 112;
  int RoomGoto = ROOM_MAIN_HOME;
  std::string QualeUrlAprire = "none";
  int LocalQualeMenu = 1;
  Color LocalColoreBarraMenu = kBlack;
  Color LocalColoreScritteMenu = kWhite;
  int LocalQualeBarraStart = 1;
  std::string VariabileTemporanea;
  double width = 426;  // GlobalOverlayW - 50

  void create() override;
  void step() override;
  void globalRelease(float x, float y) override;
  void timer(int n) override;
  void draw(Renderer& r) override;
  // RoomGoto to 163-166, the style fields to 131-133, nothing else to other routines.
  RoutineArgs routineArgs(int number) const override;

  double height() const { return AltezzaTesto + MargineSopraSotto; }
  // The text's wrap width: width - 50, less the icon's room when the row has one, so a long text
  // never runs under its tick or chevron.
  double textWrap() const { return width - 50 - (IconaDestra != kNoIcon ? kIconRoom : 0); }
  double flash() const { return flash_.alpha(); }
  // The height of `text` wrapped at `wrapWidth` with the rows' 30-unit lines (creators use it
  // for AltezzaTesto).
  static double measure(Renderer& r, std::string_view text, double wrapWidth);

 private:
  RowFlash flash_;
};

// ---- OBJ_ITEM_SOCIAL: an action row that opens a link, a screen, the share dialog or a routine ----

class OBJ_ITEM_SOCIAL final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_ITEM_SOCIAL";
  static constexpr int kVeilTimer = 1;
  static constexpr int kVeilFrames = 30;

  std::string TipoItem = "none";  // "LINK", "ROOM", "SHARE", "SCRIPT"
  std::string TestoItem = "none";
  std::string LinkItem = "none";
  int Script = kNoRoutine;
  std::string SpriteItem;
  Color ColoreCerchio = kWhite;
  Color ColoreIcona = kit::kArgento;
  double AltezzaItem = 100;
  std::string SottoTestoItem = "none";  // kept for creators, not drawn
  double SAFE_AREA = 0;
  double width = 400;  // AreaSinistra - 50

  void create() override;
  void step() override;
  void globalRelease(float x, float y) override;
  void timer(int n) override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;  // the share veil

  double flash() const { return flash_.alpha(); }
  bool veil() const { return veil_; }

 private:
  RowFlash flash_;
  bool veil_ = false;
  float circleDx_ = 50, circleDy_ = 50;  // fixed at creation, from the default height
};
