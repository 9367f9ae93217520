// Texts that come from outside (names, messages) and the prompt cards' texts stay inside their
// places on every display: wrapped at spaces, shrunk where needed, never broken inside a word.
#include <string>
#include <vector>

#include "coaches_app.h"
#include "social/friend_list.h"
#include "social/obj_incassa_punti.h"
#include "social/obj_primo_social.h"
#include "social/obj_problemi_facebook.h"
#include "social/points_prompts.h"
#include "social/request_cards.h"

namespace {

using nlohmann::json;

constexpr const char* kLongName = "Maria Guadalupe Fernández de la Concepción Rodríguez y Villanueva";
// Without a space there is nowhere to wrap it, so shrinking is the only way to make it fit.
constexpr const char* kLongWord = "Wolfeschlegelsteinhausenbergerdorffvoralternwaren";
constexpr const char* kLongMessage =
    "Help me get in shape, becomes my RorodeRoziz! I have been trying for months to keep a routine and "
    "I think that with a friend who checks on me every week it will finally work, so please accept.";

struct Display {
  const char* name;
  PlatformKind platform;
  int w, h;
};
constexpr Display kDisplays[] = {{"desktop", PlatformKind::Desktop, 0, 0},
                                 {"1080x1920", PlatformKind::Android, 1080, 1920},
                                 {"1080x2520", PlatformKind::Android, 1080, 2520}};

// A fresh app on the given display. The language is set twice, as the start option and then in
// GlobalLingua, so the screens opened afterwards use it whatever the start made of the option.
std::unique_ptr<TestApp> appOn(const Display& d, const char* lingua = "en") {
  TestOptions o;
  o.platform = d.platform;
  o.displayWidth = d.w;
  o.displayHeight = d.h;
  o.language = lingua;
  auto t = startOnHome(o);
  t->g().GlobalLingua = lingua;
  return t;
}

// No word of a drawn text is wider than the width it was wrapped to: nothing breaks inside a word.
void expectWholeWords(TestApp& t, const DrawCall& d, const std::string& what) {
  // Text without a wrap width is drawn on its own lines as they are, so no word can be broken.
  if (d.style.wrapWidth <= 0) return;
  TextStyle one = d.style;
  // Each word is measured with wrapping off; otherwise a word too wide would be wrapped and
  // measure as fitting.
  one.wrapWidth = -1;
  for (std::size_t pos = 0; pos < d.name.size();) {
    std::size_t end = d.name.find_first_of(" \n", pos);
    if (end == std::string::npos) end = d.name.size();
    const std::string word = d.name.substr(pos, end - pos);
    // The wrap width is in unscaled units and the measured width is as drawn, so the scale is
    // applied to the limit: a wrap width of 400 at scale 0.5 allows 200, plus half a pixel for
    // rounding.
    EXPECT_LE(t.renderer().textWidth(word, one), d.style.wrapWidth * d.style.scale + 0.5f)
        << what << ": \"" << word << "\" breaks";
    pos = end + 1;
  }
}

// Edges in screen coordinates, with half a pixel of tolerance on each side for fractional scales
// and centring.
void expectInside(const TextBox& b, float l, float top, float r, float bottom, const std::string& what) {
  EXPECT_GE(b.left, l - 0.5f) << what;
  EXPECT_LE(b.right, r + 0.5f) << what;
  EXPECT_GE(b.top, top - 0.5f) << what;
  EXPECT_LE(b.bottom, bottom + 0.5f) << what;
}

// Compares the whole string, so a name that was shortened gives nullptr; the callers use that to
// prove a name was shrunk or wrapped, not cut.
const DrawCall* exactText(TestApp& t, std::string_view s) {
  for (const DrawCall* d : t.renderer().texts())
    if (d->name == s) return d;
  return nullptr;
}

}  // namespace

TEST(TextsInPlace, FriendNamesStayBetweenThePortraitAndTheTick) {
  for (const Display& d : kDisplays) {
    auto app = appOn(d);
    TestApp& t = *app;
    loggedIn(t);
    // A name that fits as it is, one that can wrap at its spaces and one that can't wrap at all.
    const json friends = json::array({{{"name", "Ann"}, {"id", "1"}},
                                      {{"name", kLongName}, {"id", "2"}},
                                      {{"name", kLongWord}, {"id", "3"}}});
    t.fakes().social->script("me/friends", SocialAnswer{{"data", friends.dump()}});
    t.rt().gotoRoom(ROOM_SCEGLI_AMICI);
    t.frames(1 + 15 + 4);
    const auto rows = all<OBJ_PULSANTE_SCELGO>(t);
    ASSERT_EQ(rows.size(), 3u) << d.name;
    const SpriteBox pic = t.rt().spriteBox(OBJ_PULSANTE_SCELGO::kPicture);
    for (const OBJ_PULSANTE_SCELGO* row : rows) {
      const std::string what = std::string(d.name) + " " + row->NomeAmicoCliccato;
      const DrawCall* name = exactText(t, row->NomeAmicoCliccato);
      ASSERT_NE(name, nullptr) << what << ": drawn whole";
      // Boxes are measured on the screen, so the camera is taken off the row's room position.
      const float cx = row->x - t.rt().camera().x, cy = row->y - t.rt().camera().y;
      // The name is centred on the row's x, so half of the free width lies on each side. The
      // margin keeps it off the portrait and the tick.
      const float room = pic.width - OBJ_PULSANTE_SCELGO::kNameMargin;
      expectInside(t.renderer().box(*name), cx - room / 2, cy + pic.top, cx + room / 2, cy + pic.top + pic.height,
                   what);
      expectWholeWords(t, *name, what);
    }
  }
}

TEST(TextsInPlace, InboxSenderOnOneLineAndMessageAboveItsActionRow) {
  for (const Display& d : kDisplays) {
    auto app = appOn(d);
    TestApp& t = *app;
    loggedIn(t);
    const json entries = json::array({request("r1", "11", kLongName, "vuoi", kLongMessage),
                                      request("r2", "12", "Ann", "vuoi", "Short one."),
                                      request("r3", "13", kLongWord, "valuta", kLongWord)});
    t.fakes().social->script("me/apprequests", SocialAnswer{{"data", entries.dump()}});
    t.rt().gotoRoom(ROOM_RICHIESTE);
    t.frames(1);
    t.g().StanzaPrecedente = ROOM_MAIN_SOCIAL;
    // Two frames past the filling of the cards, enough for their texts to be drawn, and well
    // before the action rows come in with texts of their own.
    t.frames(4 + 15 + 2);
    const auto cards = all<OBJ_POP_RICHIESTA>(t);
    ASSERT_EQ(cards.size(), 3u) << d.name;
    const float w = static_cast<float>(t.g().Larghezza);
    for (const OBJ_POP_RICHIESTA* c : cards) {
      const std::string what = std::string(d.name) + " " + c->NomeAmico;
      const float top = c->y - t.rt().camera().y;
      // A card that reaches into the bottom 100 pixels is partly covered by the bar, so its texts
      // aren't judged.
      if (top + OBJ_POP_RICHIESTA::kHeight > t.g().Altezza - 100) continue;  // under the CLOSE bar
      ASSERT_NE(t.text("says:"), nullptr) << what << ": \"says:\" stays after a cut name";
      for (const DrawCall* dc : t.renderer().texts()) {
        const TextBox b = t.renderer().box(*dc);
        const bool under = dc->name == "loading...";  // the first card covers it
        // A text belongs to the card in whose height its top edge lies, since the draw calls don't
        // say which card made them.
        if (under || b.top < top || b.top >= top + OBJ_POP_RICHIESTA::kHeight) continue;
        // The font and the height together tell the texts apart. The sender has the band from 30
        // to 60 below the card's top; the message has 60 to 170, and 170 is where the action row
        // begins.
        if (dc->font == "OpenSans14bold" && b.top < top + 60) {  // the sender: one line above the message
          EXPECT_EQ(b.lines, 1) << what << ": \"" << dc->name << "\"";
          expectInside(b, 100, top + 30, w - 20, top + 60, what + " name");
        } else if (dc->font == "OpenSans18") {
          expectInside(b, 100, top + 60, w - 40, top + 170, what + " message");
          expectWholeWords(t, *dc, what);
          // A sender's name may be cut to stay on one line, but a message may only wrap or shrink.
          EXPECT_EQ(dc->name, c->MessageAmico) << what << ": the message is whole";
        }
      }
    }
  }
}

TEST(TextsInPlace, ALongCoachNameStaysInsideItsPlate) {
  for (const Display& d : kDisplays) {
    auto app = appOn(d);
    TestApp& t = *app;
    // The coach list holds only ids, so each name has to come from a request for that id; the
    // answers are scripted before the screen asks.
    t.fakes().social->script("21", SocialAnswer{{"id", "21"}, {"name", kLongName}});
    t.fakes().social->script("22", SocialAnswer{{"id", "22"}, {"name", kLongWord}});
    loggedIn(t);
    t.g().ListaCoach = {"21", "22"};
    t.g().RaccoltaPunti = 3;
    t.g().PrimaRaccoltaPunti = 0;
    t.rt().gotoRoom(ROOM_COACH_INCASSA_PUNTI);
    t.frames(40);
    const auto plates = all<OBJ_PLACCA_COACH>(t);
    ASSERT_EQ(plates.size(), 2u) << d.name;
    for (const OBJ_PLACCA_COACH* p : plates) {
      const std::string what = std::string(d.name) + " " + p->NomeCoach;
      const DrawCall* name = exactText(t, p->NomeCoach);
      ASSERT_NE(name, nullptr) << what << ": drawn whole";
      const float left = p->x - t.rt().camera().x, top = p->y - t.rt().camera().y;
      const float w = static_cast<float>(t.g().Larghezza - 60);
      // The first 90 pixels of the plate are kept free of the name. The plate's height is read
      // from the object rather than assumed.
      expectInside(t.renderer().box(*name), left + 90, top, left + w, top + static_cast<float>(p->AltezzaPlacca), what);
      expectWholeWords(t, *name, what);
    }
  }
}

// The prompt cards: the title on its green plate, the text in its area, each label on its
// button, in every language and on every display.
TEST(TextsInPlace, PromptCardsKeepEveryTextOnItsPlate) {
  // Four screens, three languages and three displays give 36 combinations, each in its own app so
  // that no prompt is affected by one shown before.
  const ScreenId rooms[] = {ROOM_PRIMO_SOCIAL, ROOM_NESSUN_COACH, ROOM_PROBLEMI_FACEBOOK, ROOM_PRIMA_RACCOLTA_PUNTI};
  for (const Display& d : kDisplays)
    for (const char* lingua : {"it", "es", "en"})
      for (ScreenId room : rooms) {
        auto app = appOn(d, lingua);
        TestApp& t = *app;
        t.rt().gotoRoom(room);
        t.frames(3);
        const PromptCard* card = nullptr;
        for (Instance* i : t.rt().instances()) {
          // The three kinds of prompt are tried one by one for their card layout. The pointer
          // leads into an object of the room, so it holds only while that room stays open.
          if (auto* p = dynamic_cast<PointsPrompt*>(i)) card = &p->cardLayout();
          if (auto* p = dynamic_cast<OBJ_PRIMO_SOCIAL*>(i)) card = &p->cardLayout();
          if (auto* p = dynamic_cast<OBJ_PROBLEMI_FACEBOOK*>(i)) card = &p->cardLayout();
        }
        const std::string what = std::string(d.name) + " " + lingua + " screen " + std::to_string(room);
        ASSERT_NE(card, nullptr) << what;
        int placed = 0;
        for (const DrawCall* dc : t.renderer().texts()) {
          const TextBox b = t.renderer().box(*dc);
          // The vertical middle decides which area a text belongs to. One that spills over an edge
          // is thus still matched to its own area and fails there, instead of being skipped as a
          // stranger.
          const float mid = (b.top + b.bottom) / 2;
          const std::string text = what + " \"" + dc->name + "\"";
          expectWholeWords(t, *dc, text);
          // An ellipsis would mean the text was shortened to fit; these are the app's own texts
          // and must be readable in full.
          EXPECT_EQ(dc->name.find("\u2026"), std::string::npos) << text << ": cut";
          if (mid < 140) {
            expectInside(b, card->X, 40, card->X + card->W, 140, text + " on the title plate");
          } else if (mid < 140 + card->H) {
            expectInside(b, card->X, 140, card->X + card->W, 140 + card->H, text + " in the text area");
          } else if (mid > card->firstTop && mid < card->firstBottom) {
            // Labels keep 10 pixels from the button's left and right edges.
            expectInside(b, card->X + 10, card->firstTop, card->X + card->W - 10, card->firstBottom, text);
          } else if (mid > card->secondTop && mid < card->secondBottom) {
            expectInside(b, card->X + 10, card->secondTop, card->X + card->W - 10, card->secondBottom, text);
          } else {
            // Texts outside the four areas aren't part of the card and must not raise the count.
            continue;
          }
          ++placed;
        }
        // Without this a card that drew nothing would pass, as the loop above would have no text
        // to check.
        EXPECT_GE(placed, 4) << what << ": title, text and two labels";
      }
}
