/*
 * Runs the articles screen against a loopback HTTP server and checks what it builds, draws,
 * requests and opens. A test first registers its answers on `server`, then calls open(), which
 * starts an app whose settings point at that server, and then lets frames and real time pass until
 * the answers have been worked through. Afterwards it reads the app's instances, the last drawn
 * frame, the server's request log and the fakes that record opened links. The last test calls the
 * feed reader directly, without an app.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content_app.h"
#include "kit/loaders.h"
#include "core/screen_table.h"
#include "home/obj_main_articoli.h"
#include "loopback_http_server.h"
#include "picture_bytes.h"

namespace {

// Used both to register the feed's answer and to count its requests, so it has to equal the path
// the screen asks for.
constexpr const char* kFeedPath = "/articolo_app_uno_titolo.php";

// The articles screen of an app whose feed and pictures come from a loopback server.
class ArticlesScreen : public ::testing::Test {
 protected:
  // Starts a new app on the screen. The routes have to be registered before the call, because the
  // screen asks for the feed on its own.
  void open(bool online = true) {
    TestOptions o;
    o.realNetwork = true;
    o.online = online;
    o.settingsFile = settingsWithFeedHost(folder_, server.url("/"));
    t = openScreen(ROOM_MAIN_ARTICOLI, o);
  }

  void feed(const std::string& body, int code = 200, int delayMs = 0, bool drop = false) {
    server.route("GET", kFeedPath, {code, body, "application/json", delayMs, drop});
  }

  // The values go in without JSON escaping, so `picture` must hold no quote or backslash. With n =
  // 2 the title is "Article 2" and the link ends in a2.
  std::string article(int n, const std::string& picture) {
    return R"({"titolo":"Article )" + std::to_string(n) + R"(","link":"https://blog.vivakor.example/a)" +
           std::to_string(n) + R"(","urlfoto":")" + picture + R"("})";
  }

  // Sorted by y, so index 0 is the top card whatever order the runtime keeps. The pointers belong
  // to the runtime, so fetch them again after a room change.
  std::vector<OBJ_ITEM_ARTICOLO*> cards() {
    std::vector<OBJ_ITEM_ARTICOLO*> out;
    for (Instance* i : t->rt().instances(OBJ_ITEM_ARTICOLO::kName)) out.push_back(dynamic_cast<OBJ_ITEM_ARTICOLO*>(i));
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y < b->y; });
    return out;
  }
  std::vector<OBJ_FOTO_ARTICOLO*> pictures() {
    std::vector<OBJ_FOTO_ARTICOLO*> out;
    for (Instance* i : t->rt().instances(OBJ_FOTO_ARTICOLO::kName)) out.push_back(dynamic_cast<OBJ_FOTO_ARTICOLO*>(i));
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y < b->y; });
    return out;
  }
  OBJ_MAIN_ARTICOLI* screen() { return t->rt().find<OBJ_MAIN_ARTICOLI>(); }
  // screen() can be null while another room is shown, so it is tested before StopRichiesta, which
  // stays 0 after a malformed feed.
  bool built() { return screen() && screen()->StopRichiesta == 1; }
  int feedRequests() {
    int n = 0;
    for (const auto& r : server.requests()) n += r.path == kFeedPath;
    return n;
  }
  // Adds up both kinds of loader: the tests expect 2 while the screen waits and 0 once they are
  // gone.
  int loaders() {
    return t->rt().instanceCount(OBJ_LOADER_LINE::kName) + t->rt().instanceCount(OBJ_LOADER_SPINNER::kName);
  }
  bool picturesSettled() {
    // A picture is unsettled while it is still to be loaded, its timer 0 runs or a request is
    // open; one with the address "none" has nothing to load. With no pictures at all the result is
    // true, so callers also ask built().
    for (auto* p : pictures())
      if (p->UrlFotoArticolo != "none" && (p->DaCaricare == 1 || p->timerLeft(0) >= 0 || p->richiesta != 0))
        return false;
    return true;
  }
  // The screen built on a feed of one article per picture path, once every picture settled.
  std::vector<OBJ_FOTO_ARTICOLO*> settledPictures(const std::vector<std::string>& paths) {
    std::string items;
    for (std::size_t i = 0; i < paths.size(); ++i)
      items += (i ? "," : "") + article(static_cast<int>(i) + 1, server.url(paths[i]));
    feed("[" + items + "]");
    open();
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not compile
    // in a function that returns one.
    EXPECT_TRUE(waitFor(*t, [&] { return built() && picturesSettled(); }));
    t->frames(2);
    return pictures();
  }
  // Lets frames and a little time pass (answers that are not coming stay away).
  void idle(int frames) {
    // The condition never holds, so each round lasts its full 2 ms: idle(60) takes at least 120
    // ms, and the number of frames run in it is not exact.
    for (int i = 0; i < frames; ++i) waitFor(*t, [] { return false; }, 2);
  }

  void TearDown() override {
    // The app goes before its settings folder does. The error_code overload reports a failed
    // removal there instead of throwing out of the teardown.
    t.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Declared before `t`, so it is destroyed after it and the app does not outlive its server.
  LoopbackHttpServer server;
  std::unique_ptr<TestApp> t;

 private:
  // The test's name keeps tests that run at the same time in separate processes out of each
  // other's folder.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("vivakor-articles-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ArticlesScreen, GoodFeedShowsTheFirstThreeArticlesInOrderWithTheirPictures) {
  server.route("GET", "/p1.png", {200, pngBytes(400, 270), "image/png"});
  server.route("GET", "/p2.png", {200, pngBytes(400, 270), "image/png"});
  server.route("GET", "/p3.png", {200, pngBytes(800, 540), "image/png"});
  // Four articles are offered, but /p4.png gets no route: the screen stops at three, and the
  // request log is searched for that path below.
  feed("[" + article(1, server.url("/p1.png")) + "," + article(2, server.url("/p2.png")) + "," +
       article(3, server.url("/p3.png")) + "," + article(4, server.url("/p4.png")) + "]");
  open();
  ASSERT_TRUE(waitFor(*t, [&] { return built() && picturesSettled(); }));
  t->frames(2);

  auto c = cards();
  ASSERT_EQ(c.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(c[i]->TitoloArticolo, "Article " + std::to_string(i + 1));
    EXPECT_EQ(c[i]->LinkArticolo, "https://blog.vivakor.example/a" + std::to_string(i + 1));
  }
  EXPECT_FLOAT_EQ(c[0]->y, 170);
  // Each card's picture is in place, and a bigger picture is fitted into its area.
  auto p = pictures();
  ASSERT_EQ(p.size(), 3u);
  for (auto* pic : p) EXPECT_FALSE(pic->sprite.empty());
  const DrawCall* big = nullptr;
  for (const DrawCall& d : t->renderer().lastFrame())
    if (d.kind == DrawCall::Kind::SpriteStretched && d.name == p[2]->sprite) big = &d;
  ASSERT_NE(big, nullptr);
  // For a stretched sprite x2 and y2 are the drawn size, so the 800 x 540 picture is halved to 400
  // x 270.
  EXPECT_FLOAT_EQ(big->x2, 400);
  EXPECT_FLOAT_EQ(big->y2, 270);
  EXPECT_TRUE(t->hasText("Article 1"));
  EXPECT_TRUE(t->hasText("Insights:"));
  EXPECT_FALSE(t->hasText("Article 4"));
  for (const auto& r : server.requests()) EXPECT_NE(r.path, "/p4.png");

  // Three cards need more than the screen: the first visit rebuilt it taller and asked twice.
  EXPECT_GT(t->rt().roomHeight(), 1024);
  EXPECT_EQ(feedRequests(), 2);
  EXPECT_TRUE(t->diag().contains("Articoli Caricati"));
  // The loaders may outlast the building of the cards, so they get 40 frames to go away.
  t->frames(40);
  EXPECT_EQ(loaders(), 0);

  // A tap on the second card opens its article.
  t->tap(200, c[1]->y + 100);
  // The tap used the card's room position as a screen position, which holds while the camera
  // stands at y 0.
  ASSERT_EQ(t->fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t->fakes().urls->opened[0].url, "https://blog.vivakor.example/a2");
  EXPECT_EQ(t->fakes().urls->opened[0].target, "_top");

  // A later visit finds the screen tall enough and asks once.
  t->rt().gotoRoom(ROOM_MAIN_HOME);
  t->frames(2);
  t->rt().gotoRoom(ROOM_MAIN_ARTICOLI);
  ASSERT_TRUE(waitFor(*t, [&] { return built(); }));
  // The count runs on from the first visit: 2 requests then and 1 now.
  EXPECT_EQ(feedRequests(), 3);
  EXPECT_EQ(cards().size(), 3u);
}

TEST_F(ArticlesScreen, TapsCountOnlyInsideTheContentBand) {
  feed("[" + article(1, "none") + "," + article(2, "none") + "," + article(3, "none") + "]");
  open();
  ASSERT_TRUE(waitFor(*t, [&] { return built() && t->room() == ROOM_MAIN_ARTICOLI && !cards().empty(); }));
  t->frames(2);
  auto c = cards();
  ASSERT_EQ(c.size(), 3u);
  const float camY = c[1]->y - 50;  // card 2 starts 50 under the view's top
  // With the view's top 50 above card 2, screen y 100 is 50 into the card and screen y 200 is 150
  // into it. Both taps hit the same card, so the band alone decides which one counts.
  t->rt().camera().y = camY;
  t->tap(200, 100);  // on card 2, under the top bar and header: nothing
  t->tap(200, 1024 - 60);  // within 74 of the bottom edge: nothing
  EXPECT_TRUE(t->fakes().urls->opened.empty());
  t->tap(200, 200);
  ASSERT_EQ(t->fakes().urls->opened.size(), 1u);
  EXPECT_EQ(t->fakes().urls->opened[0].url, "https://blog.vivakor.example/a2");
}

// One card fits into the 1024-high room, so there is no rebuild and the feed is asked once,
// against twice with three cards.
TEST_F(ArticlesScreen, ShortFeedShowsTheArticlesItHas) {
  feed("[" + article(1, "none") + "]");
  open();
  ASSERT_TRUE(waitFor(*t, [&] { return built(); }));
  t->frames(40);
  ASSERT_EQ(cards().size(), 1u);
  EXPECT_EQ(t->rt().roomHeight(), 1024);
  EXPECT_EQ(feedRequests(), 1);
  EXPECT_EQ(loaders(), 0);
  EXPECT_TRUE(t->hasText("Article 1"));
}

// Bodies that are not a list of articles are handled as a failed answer: no cards, the loaders
// go on, nothing is opened; items that lack keys or carry other addresses read as "none".
TEST_F(ArticlesScreen, MalformedFeedsNeverBuildWhatIsNotThere) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');  // refused before it is read
  // The bodies cover text that is not JSON, JSON of another shape, an empty answer, a list cut off
  // in the middle and very deep nesting.
  for (const std::string& body : {std::string("not json at all"), std::string(R"({"titolo":"A"})"),
                                  std::string(R"({"default":5})"), std::string("42"), std::string(), std::string("[1,"),
                                  deep}) {
    // Cut to 20 characters so that a failure does not print the 200000 brackets of the deep body.
    SCOPED_TRACE(body.substr(0, 20));
    feed(body);
    open();
    idle(60);
    EXPECT_EQ(t->room(), ROOM_MAIN_ARTICOLI);
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(screen()->StopRichiesta, 0);
    EXPECT_EQ(loaders(), 2);
    // The old app has to be gone before the next round changes the route and writes the same
    // settings file again.
    t.reset();
  }
}

TEST_F(ArticlesScreen, ArticlesWithoutKeysOrWithOtherAddressesOpenAndLoadNothing) {
  // The J delimiter is needed because alert(1)" contains the two characters that would end a plain
  // raw string.
  feed(R"J([{"titolo":"Odd links","link":"javascript:alert(1)","urlfoto":"file:///etc/passwd"},)J"
       R"J({"link":""},7,{"titolo":12,"link":"https://blog.vivakor.example/ok","urlfoto":"ftp://x/y.png"}])J");
  open();
  ASSERT_TRUE(waitFor(*t, [&] { return built(); }));
  idle(5);
  auto c = cards();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0]->TitoloArticolo, "Odd links");
  EXPECT_EQ(c[0]->LinkArticolo, "none");
  EXPECT_EQ(c[1]->TitoloArticolo, "none");
  EXPECT_EQ(c[1]->LinkArticolo, "none");
  EXPECT_EQ(c[2]->TitoloArticolo, "none");
  EXPECT_EQ(c[2]->LinkArticolo, "none");  // the fourth item is not shown
  for (auto* p : pictures()) {
    EXPECT_EQ(p->UrlFotoArticolo, "none");
    EXPECT_TRUE(p->sprite.empty());
  }
  for (auto* card : c) {
    // Screen y 300 is then 100 into the card and inside the content band, so the tap is one that
    // would open a usable link.
    t->rt().camera().y = card->y - 200;
    t->tap(200, 300);
  }
  EXPECT_TRUE(t->fakes().urls->opened.empty());
  EXPECT_TRUE(t->fakes().urls->refused.empty());  // nothing was even handed on
  // The three cards are taller than the screen: the feed is asked twice, and nothing else is.
  EXPECT_EQ(feedRequests(), 2);
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(ArticlesScreen, SlowAnswerKeepsTheLoadersUntilItArrives) {
  feed("[" + article(1, "none") + "]", 200, 700);
  open();
  // About 40 ms pass here while the answer takes 700, so the checks fall well before it arrives.
  idle(20);
  EXPECT_TRUE(cards().empty());
  EXPECT_EQ(loaders(), 2);
  ASSERT_TRUE(waitFor(*t, [&] { return built(); }));
  EXPECT_EQ(cards().size(), 1u);
}

TEST_F(ArticlesScreen, AnAnswerAfterLeavingChangesNothing) {
  feed("[" + article(1, "none") + "]", 200, 500);
  open();
  idle(3);
  t->rt().gotoRoom(ROOM_MAIN_HOME);
  idle(3);
  ASSERT_EQ(t->room(), ROOM_MAIN_HOME);
  // Makes sure the feed was really asked for; otherwise the test would pass without any late
  // answer.
  ASSERT_TRUE(waitFor(*t, [&] { return !server.requests().empty(); }));
  // Longer than the 500 ms delay, so the answer is due by now; the frames after it give the app
  // the chance to act on it.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  idle(10);
  EXPECT_EQ(t->room(), ROOM_MAIN_HOME);
  EXPECT_EQ(t->rt().instanceCount(OBJ_ITEM_ARTICOLO::kName), 0);
  EXPECT_EQ(loaders(), 0);
}

TEST_F(ArticlesScreen, FailedAnswersLeaveTheLoadersRunningWithoutAMessage) {
  struct Case {
    const char* name;
    int code;
    bool drop;
  };
  // Each case carries a well-formed list as its body, so the status or the dropped connection is
  // what keeps the cards away.
  for (const Case& c : {Case{"server error", 500, false}, Case{"not found", 404, false}, Case{"dropped", 200, true}}) {
    SCOPED_TRACE(c.name);
    feed("[" + article(1, "none") + "]", c.code, 0, c.drop);
    open();
    idle(90);
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(loaders(), 2);
    EXPECT_TRUE(t->fakes().messages->shown.empty());
    EXPECT_EQ(t->room(), ROOM_MAIN_ARTICOLI);
    t.reset();
  }
}

TEST_F(ArticlesScreen, APictureThatFailsLeavesTheGreenArea) {
  server.route("GET", "/ok.png", {200, pngBytes(400, 270), "image/png"});
  server.route("GET", "/page.html", {200, "<html>no picture</html>", "text/html"});
  // One picture has no route and one answers 200 with a page instead of a picture. The good one
  // comes last, to show that the failures before it do not stop the loading.
  auto p = settledPictures({"/missing.png", "/page.html", "/ok.png"});
  ASSERT_EQ(p.size(), 3u);
  EXPECT_TRUE(p[0]->sprite.empty());
  EXPECT_TRUE(p[1]->sprite.empty());
  EXPECT_FALSE(p[2]->sprite.empty());
  // The green picture areas are drawn under every card, whatever its picture did.
  int areas = 0;
  // For a Rect y2 is the lower edge and not a height, so the height is y2 - y, unlike the
  // stretched sprite checked above.
  for (const DrawCall& d : t->renderer().lastFrame())
    if (d.kind == DrawCall::Kind::Rect && d.y2 - d.y == 270 && d.color == Color{76, 175, 80}) ++areas;
  EXPECT_EQ(areas, 3);
}

// At four bytes a pixel the giant picture would take 20000 x 20000 x 4 bytes, 1.6 GB, from a small
// download.
TEST_F(ArticlesScreen, APictureThatWouldUnpackTooLargeKeepsThePlaceholderAndTheAppRuns) {
  // About 300 KB on the wire, 20000 x 20000 once decoded.
  server.route("GET", "/giant.png", {200, picture_bytes::blankPng(20000, 20000), "image/png"});
  // This one would unpack to just about 4.4 MB (4097 x 270 x 4 bytes) and is turned down all the
  // same.
  server.route("GET", "/wide.png", {200, picture_bytes::blankPng(4097, 270), "image/png"});
  server.route("GET", "/ok.png", {200, pngBytes(400, 270), "image/png"});
  auto p = settledPictures({"/giant.png", "/wide.png", "/ok.png"});
  ASSERT_EQ(p.size(), 3u);
  EXPECT_TRUE(p[0]->sprite.empty()) << "the placeholder stays";
  EXPECT_TRUE(p[1]->sprite.empty());
  EXPECT_FALSE(p[2]->sprite.empty());
  EXPECT_EQ(t->room(), ROOM_MAIN_ARTICOLI);
}

TEST_F(ArticlesScreen, OfflineSendsNothingAndShowsTheNoConnectionScreen) {
  // The feed is ready to answer, so an empty request log comes from being offline.
  feed("[" + article(1, "none") + "]");
  open(false);
  idle(5);
  EXPECT_EQ(t->room(), ROOM_NESSUNA_CONNESSIONE);
  EXPECT_TRUE(server.requests().empty());
}

TEST(ArticlesFeed, ReadsTheListUnderDefault) {
  auto a = readArticlesFeed(R"([{"titolo":"T","link":"http://x.example/1","urlfoto":"https://x.example/p.jpg","extra":1}])");
  ASSERT_TRUE(a);
  ASSERT_EQ(a->size(), 1u);
  EXPECT_EQ((*a)[0].titolo, "T");
  EXPECT_EQ((*a)[0].link, "http://x.example/1");
  EXPECT_EQ((*a)[0].urlfoto, "https://x.example/p.jpg");
  // An empty list is a valid result with no articles, while an object in its place is a failure.
  EXPECT_TRUE(readArticlesFeed("[]"));
  EXPECT_FALSE(readArticlesFeed("{}"));
  EXPECT_FALSE(readArticlesFeed("[{]"));
  // 63 lists around the object make 64 levels, which is still read; 64 lists make 65, which is
  // refused.
  const std::string article = R"({"titolo":"T"})";
  EXPECT_TRUE(readArticlesFeed(std::string(63, '[') + article + std::string(63, ']'))) << "64 levels with the list";
  EXPECT_FALSE(readArticlesFeed(std::string(64, '[') + article + std::string(64, ']')));
}

}  // namespace
