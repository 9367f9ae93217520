/*
 * Builds the seven-entry side menu and the settings corner, and turns touches on them into screen
 * changes. SCR_MOD_MENU_LATO() produces the entry data, which create() stores together with the
 * column size and label scales; drawing and touch handling then work from that stored copy. A
 * change of language or screen size therefore shows only once the object is created again. The
 * side menu inherits create() and the corner's release handler, and adds its own press handler and
 * drawing.
 */
#include "kit/side_menu.h"

#include "kit/draw.h"
#include "kit/style.h"
#include "kit/list_rows.h"
#include "kit/scrollers.h"
#include "core/routine_table.h"
#include "core/screen_table.h"
#include "kit/transitions.h"

namespace {


struct EntryText {
  const char* it;
  const char* es;
  const char* en;
};

// Any code other than "it" or "es" gets English, the same split that `inglese` makes in
// SCR_MOD_MENU_LATO().
const char* byLanguage(const EntryText& t, std::string_view lingua) {
  if (lingua == "it") return t.it;
  if (lingua == "es") return t.es;
  return t.en;
}

TextStyle labelStyle(Color ink, float scale) {
  return TextStyle{.font = "OpenSans14bold", .color = ink, .halign = HAlign::Center, .valign = VAlign::Middle,
                   .scale = scale};
}

}  // namespace

// ---- SCR_MOD_MENU_LATO ----

MenuLato SCR_MOD_MENU_LATO(const AppGlobals& g) {
  // Labels and colours count from 0 while the arrays of MenuLato count from 1, so entry n takes
  // row n - 1. The order must agree with TARGET, ALTEZZA and SCRIPT below: DIETA is row 3 here and
  // index 4 there.
  static constexpr EntryText kLabels[MenuLato::kEntries] = {
      {"HOME", "INICIO", "HOME"},         {"CONSIGLI", "CONSEJOS", "TIPS"},   {"SOCIAL", "SOCIAL", "SOCIAL"},
      {"DIETA", "DIETA", "DIET"},         {"ARTICOLI", "ESTAD", "STATISTICS"}, {"RISORSE", "RECURSOS", "RESOURCES"},
      {"VIDEO", "VIDEO", "VIDEO"},
  };
  static constexpr Color kColours[MenuLato::kEntries] = {
      kit::kMenuHome, kit::kTealOverlay, kit::kMenuSocial, kit::kMenuDieta, kit::kMenuArticoli, kit::kMenuRisorse, kit::kMenuVideo,
  };
  const std::string_view lingua = g.GlobalLingua;
  const bool italiano = lingua == "it";
  const bool inglese = lingua != "it" && lingua != "es";
  MenuLato m;
  m.SCRIPT.fill(kNoRoutine);
  // Index 4 stays 0 because that entry runs a routine instead of opening a target. Entry 5 opens
  // the articles in Italian and the statistics in the other languages, in step with its label.
  m.TARGET = {0, ROOM_MAIN_HOME, ROOM_TIPS, ROOM_MAIN_SOCIAL, 0,
              italiano ? ROOM_MAIN_ARTICOLI : ROOM_MAIN_STATISTICHE, ROOM_MAIN_RISORSE, ROOM_YOUTUBE};
  // 0 leaves the target's height alone, as for HOME. The 1071 is a minimum in effect, since
  // setOpeningHeight() raises it to Altezza on a taller screen.
  m.ALTEZZA = {0, 0, g.Altezza, g.Altezza, 0, inglese ? 1071 : g.Altezza, g.Altezza, g.Altezza};
  m.SCRIPT[4] = routine::SCR_MENU_DIETA;  // the diet entry sets its own height and transition
  for (int n = 1; n <= MenuLato::kEntries; ++n) {
    m.SCRITTA[n] = byLanguage(kLabels[n - 1], lingua);
    m.COLORE[n] = kColours[n - 1];
  }
  return m;
}

// ---- the settings corner ----

void OBJ_ICONA_SETTING::drawGui(Renderer& r) {
  const float x = static_cast<float>(g().Larghezza) - 55;
  // Each bar is about 10.2 high with a gap of 5, so the tops fall near 15.2, 30.3 and 45.5 and the
  // last bar ends near 55.7, inside the 75-unit corner that globalRelease() accepts.
  const float h = 61.0f / 6;
  for (int k = 0; k < 3; ++k) {
    const float top = 5 + h + k * (h + 5);
    r.drawRect(x, top, x + 40, top + h, kWhite);
  }
}

void OBJ_SOLO_MENU_SETTING::create() {
  const AppGlobals& gl = g();
  menu_ = SCR_MOD_MENU_LATO(gl);
  h_ = (gl.Altezza - kit::kTopBar) / MenuLato::kEntries;
  w_ = gl.Larghezza - gl.AreaSinistra;
  // On a display narrower than the usual 576 the column shrinks: labels shrink to fit it, and go
  // when they would be unreadable, rather than run off the screen.
  constexpr float kScale = 0.7f, kSmallest = 0.45f, kPadding = 10;
  for (int n = 1; n <= MenuLato::kEntries; ++n) {
    // The text is measured at scale 0.7, so the returned factor multiplies that scale. A factor of
    // 0.8 gives 0.56 and the label is drawn; 0.6 gives 0.42, below 0.45, and is stored as 0, which
    // drawGui() skips.
    const float s = kScale * kit::shrinkToFit(app().renderer(), menu_.SCRITTA[n], labelStyle(kWhite, kScale),
                                              static_cast<float>(w_) - kPadding, 0);
    labelScale_[n] = s < kSmallest ? 0 : s;
  }
  // The bars are an object of their own, so they still show when a subclass such as OBJ_BARRA_LATO
  // has its own drawGui().
  runtime().create<OBJ_ICONA_SETTING>(0, 0);
}

void OBJ_SOLO_MENU_SETTING::globalRelease(float px, float py) {
  if (!inputOpen(g())) return;
  const Camera& cam = runtime().camera();
  // The touch arrives in content coordinates, so the camera offset is added to the corner's edges
  // here and taken off again for the transition's starting point.
  if (px <= cam.x + g().Larghezza - 55 || py >= cam.y + 75) return;
  auto* t = runtime().create<OBJ_ANIMA_OVERLAY>(px - cam.x, py - cam.y);
  t->ColoreOverlay = kit::kTealOverlay;
  t->Stanza = ROOM_SETTING;
}

// ---- OBJ_BARRA_LATO ----

int OBJ_BARRA_LATO::entryAt(double screenY) const {
  for (int n = 1; n <= MenuLato::kEntries; ++n) {
    const double top = kit::kTopBar + (n - 1) * h_, bottom = kit::kTopBar + n * h_;
    // Both ends are strict, so a touch exactly on the line between two entries selects neither.
    // With h_ 135, entry 2 covers kTopBar + 135 to kTopBar + 270.
    if (screenY > top && screenY < bottom) return n;
  }
  return 0;
}

void OBJ_BARRA_LATO::globalPress(float px, float py) {
  if (!inputOpen(g())) return;
  const Camera& cam = runtime().camera();
  if (px <= cam.x + g().AreaSinistra) return;
  const int n = entryAt(py - cam.y);
  if (n == 0) return;
  // A routine takes precedence and ends the handling: the entry's target, height and colour are
  // not used here, and the routine receives this menu as its caller.
  if (menu_.SCRIPT[n] != kNoRoutine) {
    app().routines().run(menu_.SCRIPT[n], app(), this);
    return;
  }
  const ScreenId target = menu_.TARGET[n];
  // The height has to be set before the transition starts, so that the target opens with it.
  if (menu_.ALTEZZA[n] > 0) setOpeningHeight(app(), target, menu_.ALTEZZA[n]);
  SCR_MENU_TOUCH(app(), target, menu_.COLORE[n]);
}

void OBJ_BARRA_LATO::drawGui(Renderer& r) {
  static constexpr float kAlpha2[MenuLato::kEntries] = {0.9f, 0.8f, 0.9f, 0.8f, 0.9f, 0.8f, 0.9f};
  static constexpr float kAlpha3[MenuLato::kEntries] = {0.7f, 0.75f, 0.8f, 0.85f, 0.8f, 0.75f, 0.7f};
  const AppGlobals& gl = g();
  const int style = gl.GlobalQualeMenu;
  const float left = static_cast<float>(gl.AreaSinistra), right = static_cast<float>(gl.Larghezza);
  const float h = static_cast<float>(h_), w = static_cast<float>(w_);
  const Color ink = style == 1 ? kWhite : gl.ColoreScritteMenu;
  const Color separator = gl.ColoreBarraMenu == kWhite ? kBlack : kWhite;
  for (int n = 1; n <= MenuLato::kEntries; ++n) {
    const float top = kit::kTopBar + (n - 1) * h;
    if (style == 1) {
      r.drawSpriteStretched(kit::kSprPixelMenu[n - 1], 0, left, top, w, h, kWhite, 0.9f);
    } else {
      // Style 2 alternates two opacities, style 3 rises to 0.85 at the middle entry and falls
      // again, and other styles use a flat 0.9 with thin separators, left out above the first
      // entry.
      const float alpha = style == 2 ? kAlpha2[n - 1] : style == 3 ? kAlpha3[n - 1] : 0.9f;
      r.drawRect(left, top, right, top + h, gl.ColoreBarraMenu, alpha);
      if (style != 2 && style != 3 && n > 1) r.drawRect(left + 5, top, left + w - 5, top + 1, separator, 0.1f);
    }
    if (labelScale_[n] > 0)
      r.drawText(left + w / 2, top + h / 2, menu_.SCRITTA[n], labelStyle(ink, labelScale_[n]));
  }
  // The menu's left edge.
  r.drawRect(left, kit::kTopBar, left + 1, kit::kTopBar + MenuLato::kEntries * h, kBlack, 0.3f);
}

// ---- the colour column (unused in the app's flows) ----

ColoriBarraDx SCR_COLORI_BARRA_DX_CREATE(const AppGlobals& g) {
  return ColoriBarraDx{(g.Altezza - kit::kTopBar) / MenuLato::kEntries, g.Larghezza - g.AreaSinistra};
}

void SCR_COLORI_BARRA_DX(const ColoriBarraDx& c, double centro, const AppGlobals& g, Renderer& r) {
  const float x = static_cast<float>(centro + 186), h = static_cast<float>(c.h), w = static_cast<float>(c.w);
  for (int n = 0; n < MenuLato::kEntries; ++n)
    r.drawSpriteStretched(kit::kSprPixelMenu[n], 0, x, kit::kTopBar + n * h, w, h);
  r.drawSpriteStretched(kit::kSprPixelMenu[6], 0, static_cast<float>(g.AreaSinistra), static_cast<float>(g.Altezza) - 40,
                        w, h);
}
