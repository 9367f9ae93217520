#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/list_rows.h"
#include "kit/style.h"

// The link cards of the maker's other apps and videos, their order tables and list builders,
// and the app row OBJ_ITEM_APP.

// SCR_MOD_ORDINE_APP / SCR_MOD_ORDINE_VIDEO: which apps and videos appear, in order. An empty
// key leaves its slot empty. The keys also name the pictures ("SPR_ICONA_<key>", "SPR_<key>").
struct OrdineApp {
  std::array<std::string_view, 8> App_;
};
struct OrdineVideo {
  std::array<std::string_view, 8> Video_;
};
OrdineApp SCR_MOD_ORDINE_APP();
OrdineVideo SCR_MOD_ORDINE_VIDEO();

inline constexpr double kAppCardH = 300;
inline constexpr double kAppRowStep = 325;  // a card and its gap
inline constexpr double kAppGridH = 4 * kAppRowStep;
inline constexpr double kVideoRowH = 150;
inline constexpr double kVideoRowStep = 175;

// The app grid, four rows of two cards from `quiY`, cards `placcaW` wide. Always takes
// kAppGridH; the caller moves its running y on.
void buildAppGrid(AppObject& screen, const OrdineApp& order, double quiY, double placcaW);
// The video list from `quiY`: one row per video, kVideoRowStep each. Returns the y under it.
double buildVideoList(AppObject& screen, const OrdineVideo& order, double quiY);

// SCR_ELENCO_APPLICAZIONI_HOME: the grid at the end of home's column, run by name in the
// controller being built, which is a HomeColumn: its first row at columnY(), cards
// placcaPiccolaW() wide. The caller moves its running y on by kAppGridH.
inline constexpr std::string_view kAppGridRoutine = "SCR_ELENCO_APPLICAZIONI_HOME";

// The running column of the screen the grid routine adds to.
class HomeColumn {
 public:
  virtual ~HomeColumn() = default;
  virtual double columnY() const = 0;         // QuiY: where the next row starts
  virtual double placcaPiccolaW() const = 0;  // (AreaSinistra - 75) / 2
};

// Registers the card classes and the home screen's grid routine.
void registerResourceRows(App& app);

// A link card: plate, picture (drawn by a companion), title, badge on its plate, soft shadow.
class LinkCard : public DeferredSetup {
 public:
  static constexpr Color kPremuto{3, 169, 244};

  std::string TestoPrincipale = "none";
  std::string LinkGoTo;
  std::string SpriteIcona;
  std::string SpritePlayStore;
  Color PlacchettaVerde_COLOR = kit::kVerdeOliva;
  double width = 187.5, height = 300;

  void step() override;
  void globalRelease(float px, float py) override;
  void draw(Renderer& r) override;

  bool pressed() const { return pressedFrames_ > 0; }
  float titleX() const { return titleX_; }
  float titleY() const { return titleY_; }
  float titleWrap() const { return titleWrap_; }

 protected:
  // Where the picture's centre and the title go, once the fields are set.
  void place(float iconCx, float iconCy, float titleX, float titleY, float titleWrap);

 private:
  int pressedFrames_ = 0;
  float titleX_ = 0, titleY_ = 0, titleWrap_ = 0;
  bool placed_ = false;  // a card built in the middle of a frame draws once before its layout
};

class OBJ_ITEM_HOME_MEZZI_GOLINK final : public LinkCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_MEZZI_GOLINK";
  void create() override;

 protected:
  void setup() override;
};

class OBJ_ITEM_HOME_VIDEO_GOLINK final : public LinkCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_VIDEO_GOLINK";
  void create() override;

 protected:
  void setup() override;
};

// Draws a card's picture centred on its own position; nothing when the picture is missing.
class OBJ_ITEM_HOME_MEZZI_SPRITE final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_MEZZI_SPRITE";
  std::string SpriteIcona;
  void draw(Renderer& r) override;
};

// An app row with picture, text and price; no current screen creates it.
class OBJ_ITEM_APP final : public DeferredSetup {
 public:
  static constexpr const char* kName = "OBJ_ITEM_APP";
  std::string TestoApp = "none";
  std::string LinkApp = "none";
  std::string SpriteApp = "none";
  std::string Prezzo = "none";
  double AltezzaTesto = 0;
  double width = 400, height = 170;

  void create() override;
  void globalRelease(float px, float py) override;
  void draw(Renderer& r) override;

 protected:
  void setup() override;
};
