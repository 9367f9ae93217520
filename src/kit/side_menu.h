#pragma once
#include <array>
#include <string>

#include "core/app_object.h"
#include "core/routines.h"

// ---- the side-menu entries ----

// What SCR_MOD_MENU_LATO sets for entries 1 to 7 (index 0 unused, as the entries count from 1).
struct MenuLato {
  static constexpr int kEntries = 7;
  std::array<std::string, kEntries + 1> SCRITTA;
  std::array<int, kEntries + 1> SCRIPT{};   // routine to run, kNoRoutine = none
  std::array<int, kEntries + 1> TARGET{};   // screen to open when there is no routine
  std::array<double, kEntries + 1> ALTEZZA{};  // height given to the target, 0 = none
  std::array<Color, kEntries + 1> COLORE{};    // colour of the entry's transition
};

// By GlobalLingua ("it", "es", anything else English) and Altezza.
MenuLato SCR_MOD_MENU_LATO(const AppGlobals& g);

// ---- the settings corner ----

// Three white bars at the top right, in the screen-space layer.
class OBJ_ICONA_SETTING final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_ICONA_SETTING";
  void drawGui(Renderer& r) override;
};

// The settings corner alone (full-width screens): a release at the top right opens the settings
// overlay. OBJ_BARRA_LATO adds the seven entries.
class OBJ_SOLO_MENU_SETTING : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_SOLO_MENU_SETTING";

  void create() override;
  void globalRelease(float x, float y) override;

  const MenuLato& entries() const { return menu_; }
  double entryHeight() const { return h_; }
  double entryWidth() const { return w_; }

  // The scale each entry's label is drawn at: 0.7, less where the column is too narrow for it,
  // 0 (not drawn) where it would be too small to read.
  float labelScale(int n) const { return labelScale_[n]; }

 protected:
  MenuLato menu_;
  double h_ = 135, w_ = 126;
  std::array<float, MenuLato::kEntries + 1> labelScale_{};
};

// ---- the side menu ----

// Seven entries right of the content column; an entry acts on the press.
class OBJ_BARRA_LATO final : public OBJ_SOLO_MENU_SETTING {
 public:
  static constexpr const char* kName = "OBJ_BARRA_LATO";

  void globalPress(float x, float y) override;
  void drawGui(Renderer& r) override;

  // The entry (1 to 7) whose span strictly contains screen y, 0 for none.
  int entryAt(double screenY) const;
};

// Colour column of the side menu; nothing runs these in the app's flows.
struct ColoriBarraDx {
  double h = 135, w = 126;
};
ColoriBarraDx SCR_COLORI_BARRA_DX_CREATE(const AppGlobals& g);
void SCR_COLORI_BARRA_DX(const ColoriBarraDx& c, double centro, const AppGlobals& g, Renderer& r);
