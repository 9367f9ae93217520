// Releases on the fixed top bar, header and bottom bands belong to them: the content scrolled
// beneath never takes one.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "body/body_app.h"
#include "kit/list_rows.h"
#include "settings/obj_setting.h"

namespace {

struct Spot {
  float x, contentY;  // a control's middle, in content coordinates
};

// What a control under the finger would have changed: the stored state, an open keypad, the
// units screen. (The fixed part itself may change the screen: the back arrow, CLOSE.)
std::string trace(TestApp& t, const std::string& stored) {
  return stored + " keypad " + std::to_string(t.g().Disattivato) + " units " +
         std::to_string(t.room() == ROOM_CAMBIA_UNITA);
}

// A release on a fixed part: its x (< 0: the control's own x) and screen-space y.
struct FixedSpot {
  const char* what;
  float x;
  std::function<float(const AppGlobals&)> y;
};

const FixedSpot kTopBar{"top bar", -1, [](const AppGlobals&) { return 40.0f; }};
const FixedSpot kArrow{"back arrow", 45, [](const AppGlobals& g) { return static_cast<float>(79 + g.HeaderH / 2); }};
const FixedSpot kHeader{"header", -1, [](const AppGlobals& g) { return static_cast<float>(79 + g.HeaderH - 5); }};
const FixedSpot kWhiteTop{"white top band", -1, [](const AppGlobals&) { return 70.0f; }};
const FixedSpot kBottomBand{"bottom band", -1, [](const AppGlobals& g) { return static_cast<float>(g.Altezza - 60); }};

struct Page {
  const char* name;
  ScreenId room;
  std::function<std::vector<Spot>(TestApp&)> controls;
  std::function<std::string(TestApp&)> stored;
  std::vector<FixedSpot> fixed;
};

std::vector<Spot> bodyControls(TestApp& t) {
  std::vector<Spot> out;
  for (Instance* i : t.rt().instances())
    if (auto* p = dynamic_cast<BodyPage*>(i))
      for (int c = BodyPage::Uomo; c <= BodyPage::AttiviMoltoIntenso; ++c) {
        const HitRect& k = p->rect(static_cast<BodyPage::Control>(c));
        out.push_back(
            {static_cast<float>(k.left + k.width() / 2), static_cast<float>(k.top + k.height() / 2)});
      }
  return out;
}

std::vector<Spot> settingRows(TestApp& t) {
  std::vector<Spot> out;
  for (Instance* i : t.rt().instances(OBJ_ITEM_SETTING::kName)) {
    auto* r = static_cast<OBJ_ITEM_SETTING*>(i);
    out.push_back({static_cast<float>(r->x + r->width / 2), static_cast<float>(r->y + r->height() / 2)});
  }
  return out;
}

std::string settingsState(TestApp& t) {
  const AppGlobals& g = t.g();
  return std::to_string(g.StatoMusica) + std::to_string(g.StatoRespiro) + std::to_string(g.StatoVoce) +
         std::to_string(g.GlobalStatoNotifiche) + g.GlobalLingua + g.QualeUnita;
}

const Page kPages[] = {
    {"calculator", ROOM_DIETA_CALCOLO_FABBISOGNO_CALORICO, bodyControls, bodyBytes, {kTopBar, kArrow, kHeader}},
    {"profile", ROOM_PROFILO, bodyControls, bodyBytes, {kTopBar, kArrow, kHeader}},
    {"settings list", ROOM_SETTING, settingRows, settingsState, {kWhiteTop, kBottomBand}},
};

}  // namespace

TEST(FixedBands, AReleaseOnAFixedBandNeverReachesTheContentScrolledBeneath) {
  for (const Page& page : kPages) {
    for (const FixedSpot& spot : page.fixed) {
      SCOPED_TRACE(std::string(page.name) + ", " + spot.what);
      int tried = 0;
      std::unique_ptr<BodyScreens> app;  // a fresh one whenever a fixed part left the screen
      for (std::size_t k = 0;; ++k) {
        if (!app || app->t().room() != page.room) {
          app = std::make_unique<BodyScreens>();
          app->g().StanzaPrecedente = ROOM_MAIN_HOME;
          app->enter(page.room);
          app->t().frames(10);
        }
        TestApp& t = app->t();
        const std::vector<Spot> controls = page.controls(t);
        if (k >= controls.size()) break;
        const Spot c = controls[k];
        // Scroll the page so that this control lies under the fixed spot.
        const float sy = spot.y(t.g());
        const float camY = c.contentY - sy;
        if (camY <= 0 || camY > t.rt().roomHeight() - t.rt().camera().height) continue;
        t.rt().camera().y = camY;
        t.frames(1);
        const std::string before = trace(t, page.stored(t));
        t.tap(spot.x < 0 ? c.x : spot.x, sy);
        t.frames(3);
        EXPECT_EQ(trace(t, page.stored(t)), before) << "control " << k << " at scroll " << camY;
        ++tried;
      }
      EXPECT_GT(tried, 0) << "some control scrolls under it";
    }
  }
}
