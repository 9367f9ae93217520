// Profile pictures from the network's picture address, against a loopback server.
#include <chrono>
#include <thread>

#include "coaches_app.h"
#include "loopback_http_server.h"
#include "picture_bytes.h"
#include "social/profile_picture.h"

namespace {

// Runs the app with real networking against a local server that holds a small picture, a large one
// and a missing one. The server's address reaches the app through a settings file, so that file
// has to be written before the app starts.
class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    server.route("GET", "/11/picture", {200, picture_bytes::blankPng(40, 30), "image/png"});
    server.route("GET", "/12/picture", {200, picture_bytes::blankPng(200, 100), "image/png"});
    server.route("GET", "/13/picture", {404, "gone"});
    TestOptions o;
    o.realNetwork = true;
    const std::string address = server.url("/");
    // The last character, the slash from url("/"), is cut off, so that adding "/11/picture"
    // doesn't give a double slash.
    o.settingsFile = settingsWith(dir_, "social", "graph_address", address.substr(0, address.size() - 1));
    app_ = startOnHome(o);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  OBJ_FOTO_PROFILO* picture(const std::string& id) {
    // The id is set after creation, as the picture only starts its countdown in the first frame
    // that sees one.
    auto* p = t().rt().create<OBJ_FOTO_PROFILO>(28, 300);
    p->friendID = id;
    return p;
  }
  // Frames with a little wall time, until the server has answered and the picture has come in.
  void settle(int frames = 60) {
    // The load is counted in frames but the server answers in real time, so each frame is paired
    // with 5 ms; 60 frames allow at least 300 ms.
    for (int i = 0; i < frames; ++i) {
      t().frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  int asked(const std::string& path) {
    int n = 0;
    for (const auto& r : server.requests()) n += r.path == path;
    return n;
  }
  const DrawCall* drawnAt(float x, float y) {
    for (const auto& c : t().renderer().lastFrame())
      if (c.kind == DrawCall::Kind::SpriteStretched && c.x == x && c.y == y) return &c;
    return nullptr;
  }
  TestApp& t() { return *app_; }

  // Declared before app_, so it is destroyed after it: the app never outlives the server it talks
  // to.
  LoopbackHttpServer server;
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("vivakor-pictures-" + std::to_string(::getpid()));
  std::unique_ptr<TestApp> app_;
};

}  // namespace

TEST_F(Pictures, AskedTenFramesAfterTheIdIsSetAndDrawnAtItsNaturalSize) {
  auto* p = picture("11");
  t().frames(10);  // the first frame sees the id and arms the load
  EXPECT_EQ(p->loadRequest(), 0);
  t().frames(1);
  EXPECT_NE(p->loadRequest(), 0);
  settle();
  EXPECT_EQ(asked("/11/picture"), 1);
  ASSERT_FALSE(p->picture().empty());
  const DrawCall* c = drawnAt(28, 300);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, p->picture());
  // 40 by 30 fits the place, so it isn't enlarged.
  EXPECT_EQ(c->x2, 40);
  EXPECT_EQ(c->y2, 30);
}

TEST_F(Pictures, ALargePictureIsScaledDownToItsPlaceKeepingItsProportions) {
  auto* p = picture("12");
  settle(80);
  ASSERT_FALSE(p->picture().empty());
  const DrawCall* c = drawnAt(28, 300);
  ASSERT_NE(c, nullptr);
  // 200 by 100 is scaled by 64 / 200 = 0.32, which gives 64 by 32.
  EXPECT_FLOAT_EQ(c->x2, 64);
  EXPECT_FLOAT_EQ(c->y2, 32);
}

TEST_F(Pictures, AFailedLoadKeepsThePlaceholderAndABadIdAsksNothing) {
  auto* failed = picture("13");
  auto* bad = picture("../13");
  settle(80);
  EXPECT_EQ(asked("/13/picture"), 1);
  EXPECT_TRUE(failed->picture().empty());
  EXPECT_EQ(bad->loadRequest(), 0);
  // The single request is the one for 13; the bad id reached the server under no path at all.
  EXPECT_EQ(server.requests().size(), 1u);
  const DrawCall* c = drawnAt(28, 300);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, ProfilePicture::kPlaceholder);
}
