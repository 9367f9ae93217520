// The no-connection card reads on every phone: its message shrinks to stay in its white area.
#include <gtest/gtest.h>

#include "core/screen_table.h"
#include "harness.h"
#include "startup/obj_nessuna_connessione.h"

// Runs each of the three display heights with each of the three languages, nine apps in all, since
// both the shape of the screen and the length of the text affect the fit.
TEST(NoConnectionPhones, TheMessageStaysInsideItsWhiteAreaInEveryLanguage) {
  struct Phone {
    int w, h;
  };
  for (Phone phone : {Phone{1080, 1920}, Phone{1080, 2340}, Phone{1080, 2520}}) {
    for (const char* lingua : {"it", "es", "en"}) {
      SCOPED_TRACE(std::to_string(phone.h) + " " + lingua);
      TestOptions o;
      o.online = false;
      o.language = lingua;
      o.platform = PlatformKind::Android;
      o.displayWidth = phone.w;
      o.displayHeight = phone.h;
      TestApp t(o);
      ASSERT_TRUE(t.startUp());  // the start-up sizes the logical screen to the phone
      t.rt().gotoRoom(ROOM_NESSUNA_CONNESSIONE);
      t.frames(2);
      auto* screen = t.rt().find<OBJ_NESSUNA_CONNESSIONE>();
      ASSERT_NE(screen, nullptr);
      const PromptCard& card = screen->cardLayout();
      const std::string message = SCR_TXT_NESSUNA_CONNESSIONE(lingua).TxtAttivala;
      EXPECT_LE(t.g().Larghezza, 576) << "the phone's own width";
      // Found by its first 12 characters, so the rest of the drawn text need not equal the
      // message.
      const DrawCall* body = t.text(message.substr(0, 12));
      ASSERT_NE(body, nullptr);
      // Measured with the style the text was drawn in, so any shrinking is already counted.
      const float height = t.renderer().textHeight(body->name, body->style);
      const float width = t.renderer().textWidth(body->name, body->style);
      // The text's y is its middle, so half the height is taken off for the top edge and added for
      // the bottom one. The white area runs from 140 to 140 + card.H.
      EXPECT_LE(body->y - height / 2, 140 + card.H) << "inside the white area";
      EXPECT_GE(body->y - height / 2, 140);
      EXPECT_LE(body->y + height / 2, 140 + card.H);
      EXPECT_LE(body->x + width, card.X + card.W - card.P - 40) << "clear of the trainer";
    }
  }
}
