/*
 * Checks that a picture fetched by URL ends up as a file in the cache folder and a sprite in the
 * AssetRegistry, and that whatever is refused leaves neither a sprite name nor a file. A load
 * returns an id at once, and its outcome comes later as an event from poll, so the tests with the
 * real loader go through waitFor. Pictures are served by a local HTTP server, which must outlive
 * the loads. The last test covers the fake loader, which needs no server.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "backends/headless/fake_services.h"
#include "loopback_http_server.h"
#include "picture_bytes.h"
#include "platform/remote_image.h"
#include "temp_folder.h"

namespace {

// Draws a one-colour picture and encodes it in memory. The write position after saving is the
// length of the PNG, so it has to be read before the stream is closed.
std::string pngBytes(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 88, 193, 182, 255));
  // SDL_RWFromMem writes into this buffer and cannot enlarge it, so the encoded picture must fit
  // in 1048576 bytes.
  std::vector<char> buf(1 << 20);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  // The final 0 keeps the stream open for SDL_RWtell.
  IMG_SavePNG_RW(s, rw, 0);
  auto size = SDL_RWtell(rw);
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buf.data(), static_cast<std::size_t>(size));
}

// Polls every 2 ms for up to 10 seconds. Events with another id in a polled batch are not kept for
// later, so callers wait for one load before starting the next. On a timeout it records a failure
// and returns status 999, which also stops a test that requires 0.
ImageEvent waitFor(RemoteImageLoader& loader, int id) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    for (auto& e : loader.poll())
      if (e.id == id) return e;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ADD_FAILURE() << "no image event for " << id;
  return {id, 999, ""};
}

TEST(RemoteImage, PictureBecomesACachedSprite) {
  LoopbackHttpServer server;
  server.route("GET", "/foto.png", {200, pngBytes(40, 30), "image/png"});
  TempFolder dir;
  RecordingDiagnostics diag;
  AssetRegistry assets;
  SdlRemoteImageLoader loader(diag, assets, dir / "cache");
  ImageEvent e = waitFor(loader, loader.load(server.url("/foto.png")));
  ASSERT_EQ(e.status, 0);
  ASSERT_FALSE(e.name.empty());
  const SpriteAsset* s = assets.sprite(e.name);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, 40);
  EXPECT_EQ(s->height, 30);
  ASSERT_EQ(s->frames.size(), 1u);
  EXPECT_EQ(s->frames[0].parent_path(), dir / "cache");
  EXPECT_EQ(s->frames[0].extension(), ".png");
  EXPECT_TRUE(std::filesystem::exists(s->frames[0]));
}

TEST(RemoteImage, WhatIsNotAPictureFails) {
  LoopbackHttpServer server;
  server.route("GET", "/page.html", {200, "<html>not a picture</html>", "text/html"});
  server.route("GET", "/huge.png", {200, std::string(2000, 'x'), "image/png"});
  TempFolder dir;
  RecordingDiagnostics diag;
  AssetRegistry assets;
  HttpLimits small;
  // The body of /huge.png is 2000 bytes, twice this limit, while /page.html stays below it and has
  // to fail on its content.
  small.maxAnswerBytes = 1000;
  SdlRemoteImageLoader loader(diag, assets, dir / "cache", small);
  for (const std::string& url : std::vector<std::string>{server.url("/page.html"), server.url("/huge.png"),
                                                         server.url("/missing.png"), "file:///etc/passwd",
                                                         "ftp://example.org/a.png"}) {
    // An address with a refused scheme gets an id and an event too, so callers handle it like a
    // failed download.
    ImageEvent e = waitFor(loader, loader.load(url));
    EXPECT_LT(e.status, 0) << url;
    EXPECT_TRUE(e.name.empty()) << url;
  }
  // Holds if the cache folder is absent or empty, since the loader may create it before it has
  // anything to store.
  EXPECT_FALSE(std::filesystem::exists(dir / "cache") && !std::filesystem::is_empty(dir / "cache"));
}

TEST(RemoteImage, RefusesAPictureOver4096OnASideBeforeDecodingIt) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.running());
  // Decoded at four bytes a pixel this would take 1600000000 bytes, which is why the size has to
  // be read from the header first.
  const std::string giant = picture_bytes::blankPng(20000, 20000);
  server.route("GET", "/giant.png", {200, giant, "image/png"});
  // This and the next picture put a single side one pixel over the limit. They have few pixels, so
  // a limit on the area alone would let them through.
  server.route("GET", "/wide.png", {200, picture_bytes::blankPng(4097, 1), "image/png"});
  server.route("GET", "/tall.png", {200, picture_bytes::blankPng(1, 4097), "image/png"});
  server.route("GET", "/edge.png", {200, picture_bytes::blankPng(4096, 4096), "image/png"});
  TempFolder dir;
  RecordingDiagnostics diag;
  AssetRegistry assets;
  SdlRemoteImageLoader loader(diag, assets, dir / "cache");
  for (const char* path : {"/giant.png", "/wide.png", "/tall.png"}) {
    SCOPED_TRACE(path);
    const ImageEvent e = waitFor(loader, loader.load(server.url(path)));
    EXPECT_NE(e.status, 0);
    EXPECT_TRUE(e.name.empty());
  }
  // The message gives the size found in the header, so a refusal for another reason would not
  // match.
  EXPECT_TRUE(diag.contains("20000x20000"));
  EXPECT_FALSE(std::filesystem::exists(dir / "cache") && !std::filesystem::is_empty(dir / "cache"))
      << "nothing refused is kept";
  const ImageEvent edge = waitFor(loader, loader.load(server.url("/edge.png")));
  ASSERT_EQ(edge.status, 0) << "4096 on a side still loads";
  const SpriteAsset* s = assets.sprite(edge.name);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, 4096);
  EXPECT_EQ(s->height, 4096);
}

TEST(RemoteImage, FakeLoaderRecordsAndRegisters) {
  AssetRegistry assets;
  FakeRemoteImageLoader loader(&assets);
  loader.failing.insert("https://example.org/broken.jpg");
  int ok = loader.load("https://example.org/a.jpg");
  int bad = loader.load("https://example.org/broken.jpg");
  int refused = loader.load("javascript:x");
  // The three outcomes arrive in one poll, in the order of the loads, and the failures are among
  // them. A second poll finds nothing left.
  auto events = loader.poll();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].id, ok);
  EXPECT_EQ(events[0].status, 0);
  // The fake registers a sprite 400 wide for a load that succeeds, so code that lays out pictures
  // has a size to work with.
  EXPECT_EQ(assets.width(events[0].name), 400);
  EXPECT_EQ(events[1].id, bad);
  EXPECT_LT(events[1].status, 0);
  EXPECT_EQ(events[2].id, refused);
  EXPECT_LT(events[2].status, 0);
  EXPECT_EQ(loader.requested.size(), 3u);
  EXPECT_TRUE(loader.poll().empty());
}

}  // namespace
