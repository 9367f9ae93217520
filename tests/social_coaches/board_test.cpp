// The leaderboard: its loader, the board's rows and the score button.
#include "coaches_app.h"
#include "social/leaderboard.h"

using nlohmann::json;

namespace {

// Gives the scores answer as JSON text. Player i is "P" and i, with id 100 + i and score 50 * i,
// so the third is P2, id 102, score 100.
std::string players(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i)
    list.push_back({{"user", {{"name", "P" + std::to_string(i)}, {"id", std::to_string(100 + i)}}}, {"score", 50 * i}});
  return list.dump();
}

// The answer is scripted before the jump, because the loading room asks for it once entered. After
// these 19 frames the board itself is open.
void load(TestApp& t, int n) {
  loggedIn(t);
  t.fakes().social->script("000000000000000/scores", SocialAnswer{{"data", players(n)}});
  t.rt().gotoRoom(ROOM_CONTA_CLASSIFICATI);
  t.frames(1 + 15 + 2 + 1);
}

}  // namespace

TEST(Board, TenPlayersMakeTheBoard670HighAndNineKeepItsHeight) {
  auto app = startOnHome();
  TestApp& t = *app;
  const int before = t.rt().roomHeight(ROOM_CLASSIFICA_GENERALE);
  // Nine is tried before ten, so its check sees a height that the larger board has not yet
  // changed. Ten rows of 60 from y 35 end at 635, within the 670.
  load(t, 9);
  EXPECT_EQ(t.room(), ROOM_CLASSIFICA_GENERALE);
  EXPECT_EQ(t.rt().roomHeight(ROOM_CLASSIFICA_GENERALE), before);
  load(t, 10);
  EXPECT_EQ(t.rt().roomHeight(ROOM_CLASSIFICA_GENERALE), 670);
}

TEST(Board, RowsToggleTwoFramesAfterAReleaseButNotUnderADialog) {
  auto app = startOnHome();
  TestApp& t = *app;
  load(t, 3);
  t.frames(1 + 15);
  auto rows = all<OBJ_PULSANTE_CLASSIFICATO>(t);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i]->x, 30);
    EXPECT_EQ(rows[i]->y, 35 + 60 * i);
  }
  EXPECT_EQ(rows[2]->NomeAmicoCliccato, "P2");
  EXPECT_EQ(rows[2]->AmicoCliccato, "102");
  EXPECT_EQ(rows[2]->ScoreClassificato, "100");
  // y 115 lies in the second row, which runs from 95 to 155.
  t.tap(100, 35 + 60 + 20);
  t.frames(1);
  EXPECT_EQ(rows[1]->Selezionato, 0);
  t.frames(1);  // two frames after the release
  EXPECT_EQ(rows[1]->Selezionato, 1);
  t.tap(100, 35 + 60 + 20);
  t.frames(2);
  EXPECT_EQ(rows[1]->Selezionato, 0);
  // The row is unselected at this point, so an answered tap would turn it to 1. Three frames are
  // one more than a toggle takes.
  t.g().Disattivato = 1;
  t.tap(100, 35 + 60 + 20);
  t.frames(3);
  EXPECT_EQ(rows[1]->Selezionato, 0);
}

// Only the rows in view are drawn; the last shows once the board is scrolled to it.
TEST(Board, RowsOutOfViewAreDrawnWhenScrolledIn) {
  auto app = startOnHome();
  TestApp& t = *app;
  load(t, 40);
  t.frames(1 + 15);
  ASSERT_EQ(all<OBJ_PULSANTE_CLASSIFICATO>(t).size(), 40u);
  EXPECT_TRUE(t.hasText("P0"));
  EXPECT_FALSE(t.hasText("P39"));
  // The last of 40 rows starts at 35 + 39 * 60 = 2375; four pulls of 750 units are enough to reach
  // it.
  for (int i = 0; i < 4; ++i) t.drag(288, 900, 288, 150, 8);
  t.frames(60);
  EXPECT_TRUE(t.hasText("P39"));
  EXPECT_FALSE(t.hasText("P0"));
}

TEST(Board, WithoutASessionItSaysSoAndThePostButtonPostsTheScore) {
  auto app = startOnHome();
  TestApp& t = *app;
  t.rt().gotoRoom(ROOM_CLASSIFICA_GENERALE);
  t.frames(2);
  // No login was made, and the comparison with the whole list also fails if the message appears
  // twice.
  EXPECT_EQ(t.fakes().messages->shown, std::vector<std::string>{"NON SEI LOGGATO"});
  EXPECT_TRUE(all<OBJ_PULSANTE_CLASSIFICATO>(t).empty());
  auto* post = t.rt().find<POST_SCORE>();
  ASSERT_NE(post, nullptr);
  t.tap(post->x, post->y);
  auto posts = graphsFor(t, "me/scores", "POST");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].params, (SocialParams{{"score", "105615"}}));
}
