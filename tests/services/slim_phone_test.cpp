// Readable on a slim phone: the reminders prompt's answers stay clear of their arrows, and the
// social-login screen's close button stands out from its background.
#include <gtest/gtest.h>

#include <cmath>

#include "core/screen_table.h"
#include "kit/style.h"
#include "settings/reminders_prompt.h"
#include "services_support.h"

namespace {

// Runs the app at a phone's display size and measures what the renderer recorded for the last
// frame, rather than asking the screens about their layout. One test compares the edges of label
// texts with the arrows beside them, over three heights and three languages; the other compares
// colours by distance. Both need some frames to run first, so that there is a finished frame to
// read.
TestOptions phone(const char* lingua, int h) {
  TestOptions o = servicesOptions(lingua, PlatformKind::Android);
  o.displayWidth = 1080;
  o.displayHeight = h;
  return o;
}

// How far apart two colours lie, 0 to about 441.
float distance(Color a, Color b) {
  // Straight-line distance over the three channels: the pink 221, 86, 130 against 255, 255, 255
  // differs by 34, 169 and 125, which gives about 213.
  const float dr = float(a.r) - float(b.r), dg = float(a.g) - float(b.g), db = float(a.b) - float(b.b);
  return std::sqrt(dr * dr + dg * dg + db * db);
}

}  // namespace

TEST(SlimPhone, TheRemindersAnswersStayClearOfTheirArrows) {
  for (int h : {1920, 2340, 2520}) {
    for (const char* lingua : {"it", "es", "en"}) {
      SCOPED_TRACE(std::to_string(h) + " " + lingua);
      TestApp t(phone(lingua, h));
      ASSERT_TRUE(t.startUp());
      openRemindersPrompt(t.app());
      t.frames(12);
      auto* p = t.rt().find<OBJ_PUSH_NOTIFICATION>();
      ASSERT_NE(p, nullptr);
      const auto& calls = t.renderer().lastFrame();
      std::vector<const DrawCall*> arrows;
      for (const DrawCall& d : calls)
        if (d.kind == DrawCall::Kind::Sprite && d.name == kit::kSprChevron) arrows.push_back(&d);
      ASSERT_EQ(arrows.size(), 5u);
      // Sprites and labels are placed by their centres, so half the width gives the edge. The
      // first arrow stands for the whole column.
      const float arrowLeft = arrows[0]->x - static_cast<float>(t.app().assets().width(kit::kSprChevron)) / 2;
      int labels = 0;
      for (int k = 0; k < OBJ_PUSH_NOTIFICATION::kButtons; ++k) {
        const float mid = p->buttonTop(k) + p->PulsantiH / 2;
        for (const DrawCall& d : calls) {
          if (d.kind != DrawCall::Kind::Text || d.y != mid) continue;
          ++labels;
          const float half = t.renderer().textWidth(d.name, d.style) / 2;
          EXPECT_LT(d.x + half, arrowLeft - 5) << d.name;
          EXPECT_GT(d.x - half, 20) << d.name;
        }
      }
      // Labels are matched by their exact y, so without this count a shifted label would skip the
      // checks above unnoticed.
      EXPECT_EQ(labels, 5);
    }
  }
}

TEST(SlimPhone, TheSocialLoginCloseButtonStandsOutFromItsBackground) {
  TestApp t(phone("en", 2520));
  ASSERT_TRUE(t.startUp());
  t.rt().gotoRoom(ROOM_CONNETTI_FACEBOOK);
  t.frames(8);
  // The login moves on to another room by itself, so this makes sure the frame read below belongs
  // to this screen.
  ASSERT_EQ(t.room(), ROOM_CONNETTI_FACEBOOK);
  EXPECT_TRUE(t.hasText("Loading..."));
  const Color background = t.renderer().lastBackground();
  const Color button{221, 86, 130};  // the close button's pink
  EXPECT_GT(distance(background, button), 120) << "the close button shows against the page";
  EXPECT_GT(distance(background, kWhite), 120) << "the white text reads";
  bool closeDrawn = false;
  for (const DrawCall& d : t.renderer().lastFrame())
    if (d.kind == DrawCall::Kind::Circle && d.color == button) closeDrawn = true;
  EXPECT_TRUE(closeDrawn);
}
