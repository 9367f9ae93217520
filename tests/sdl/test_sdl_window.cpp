#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/services.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"

namespace {

constexpr const char* kChild = "VIVAKOR_TEST_WINDOW_CHILD";

void pushMouse(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  SDL_PushEvent(&e);
}

void pushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// Window point of logical point x,y (the window may be HiDPI and letter-boxed).
void toWindow(SDL_Window* w, const SdlRenderer& r, float x, float y, int& wx, int& wy) {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  SDL_GetWindowSizeInPixels(w, &pw, &ph);
  const Letterbox& b = r.letterbox();
  wx = static_cast<int>(std::lround((b.offsetX + x * b.scale) * ww / pw));
  wy = static_cast<int>(std::lround((b.offsetY + y * b.scale) * wh / ph));
}

// Opens the window, draws one frame and checks how events become input frames.
void openDrawAndPump() {
  AssetRegistry assets;
  SdlWindow window(576, 1024);
  ASSERT_TRUE(window.ok()) << SDL_GetError();
  int w = 0, h = 0;
  SDL_GetWindowSize(window.sdl(), &w, &h);
  EXPECT_NEAR(static_cast<float>(w) / static_cast<float>(h), 576.0f / 1024.0f, 0.01f);
  EXPECT_STREQ(SDL_GetWindowTitle(window.sdl()), "Vivakor");
  EXPECT_TRUE(SDL_GetWindowFlags(window.sdl()) & SDL_WINDOW_RESIZABLE);

  SdlRenderer renderer(window.sdl(), assets, 576, 1024);
  ASSERT_TRUE(renderer.ok()) << SDL_GetError();
  renderer.beginFrame(Color{88, 193, 182});
  renderer.drawCircle(288, 512, 100, kWhite, 1, 0);
  TextStyle s;
  renderer.drawText(20, 20, "Vivakor", s);
  renderer.endFrame();
  EXPECT_GT(renderer.pixelsPerUnit(), 0);
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // whatever the window system sent on opening

  int x1, y1, x2, y2;
  toWindow(window.sdl(), renderer, 100, 200, x1, y1);
  toWindow(window.sdl(), renderer, 300, 600, x2, y2);
  float tolerance = 2 / renderer.pixelsPerUnit() + 1;

  pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x1, y1);
  InputFrame in = window.pump(renderer);
  EXPECT_TRUE(in.pressed);
  EXPECT_TRUE(in.down);
  EXPECT_NEAR(in.x, 100, tolerance);
  EXPECT_NEAR(in.y, 200, tolerance);

  pushMouse(SDL_MOUSEMOTION, 0, x2, y2);
  in = window.pump(renderer);
  EXPECT_FALSE(in.pressed);
  EXPECT_TRUE(in.down);
  EXPECT_NEAR(in.x, 300, tolerance);
  EXPECT_NEAR(in.y, 600, tolerance);

  pushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x2, y2);
  in = window.pump(renderer);
  EXPECT_TRUE(in.released);
  EXPECT_FALSE(in.down);

  // A click faster than a frame: the press in one frame, the release in the next.
  pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x1, y1);
  pushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x1, y1);
  in = window.pump(renderer);
  EXPECT_TRUE(in.pressed);
  EXPECT_FALSE(in.released);
  in = window.pump(renderer);
  EXPECT_TRUE(in.released);
  EXPECT_FALSE(in.down);
  EXPECT_NEAR(in.y, 200, tolerance);

  pushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, x2, y2);
  in = window.pump(renderer);
  EXPECT_TRUE(in.rightReleased);
  EXPECT_FALSE(in.released);

  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
    pushKey(SDL_KEYDOWN, key);
    in = window.pump(renderer);
    EXPECT_TRUE(in.backPressed);
    pushKey(SDL_KEYUP, key);
    in = window.pump(renderer);
    EXPECT_TRUE(in.backReleased);
  }
  pushKey(SDL_KEYDOWN, SDLK_a);
  EXPECT_FALSE(window.pump(renderer).backPressed);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(window.pump(renderer).quit);
}

// The window work runs in a child process of this test program: the video drivers' own
// libraries keep allocations past exit, which would fail a leak-checking run of the rest.
TEST(SdlWindowChild, OpensDrawsAndTurnsEventsIntoInput) {
  if (!std::getenv(kChild)) GTEST_SKIP() << "runs inside the SdlWindow tests' child processes";
  openDrawAndPump();
}

// The window build's renderer and audio log a missing picture or sound as the headless ones do
// (the line the harness fails on), once a name; a real run keeps logging them.
void windowBuildLogsMissingAssets() {
  CommandLine cl;
  cl.saveDir = std::filesystem::temp_directory_path() / ("vivakor_window_" + std::to_string(::getpid()));
  BuiltServices built = makeServices(cl);
  ASSERT_EQ(built.error, "");
  AppServices s = std::move(built.services);  // gone before the window, as the app's are
  for (int frame = 0; frame < 2; ++frame) {
    s.renderer->beginFrame(kWhite);
    s.renderer->drawSprite("SPR_NO_SUCH_PICTURE", 0, 100, 100, 1, 1, 0, kWhite, 1);
    s.renderer->endFrame();
    s.audio->play("SOU_NO_SUCH_SOUND", 1, false);
  }
  EXPECT_EQ(dynamic_cast<StderrDiagnostics&>(*s.diag).faults,
            (std::vector<std::string>{"no picture named SPR_NO_SUCH_PICTURE", "no sound named SOU_NO_SUCH_SOUND"}));
  std::filesystem::remove_all(cl.saveDir);
}

TEST(SdlWindowChild, WindowBuildLogsMissingAssets) {
  if (!std::getenv(kChild)) GTEST_SKIP() << "runs inside the SdlWindow tests' child processes";
  windowBuildLogsMissingAssets();
}

// A frame's start paints the logical screen in its colour and the letterbox's bars black, on a
// window the screen fills (cleared in the screen's colour alone) and on one with bars.
void frameStartPaintsScreenAndBars() {
  AssetRegistry assets;
  SdlWindow window(576, 1024);
  ASSERT_TRUE(window.ok()) << SDL_GetError();
  constexpr Color kScreen{88, 193, 182};
  // A screen of the window's shape fills it; a wider one leaves bars above and below.
  for (const float logicalW : {576.0f, 800.0f}) {
    SdlRenderer renderer(window.sdl(), assets, logicalW, 1024);
    ASSERT_TRUE(renderer.ok()) << SDL_GetError();
    SDL_Renderer* sdl = SDL_GetRenderer(window.sdl());
    ASSERT_NE(sdl, nullptr);
    auto pixel = [&](int x, int y) {
      Uint32 p = 0;
      const SDL_Rect one{x, y, 1, 1};
      EXPECT_EQ(SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0) << SDL_GetError();
      return Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
    };
    for (int frame = 0; frame < 2; ++frame) {
      renderer.beginFrame(kScreen);
      int pw = 0, ph = 0;
      SDL_GetRendererOutputSize(sdl, &pw, &ph);
      const Letterbox& b = renderer.letterbox();
      const int top = static_cast<int>(std::ceil(b.offsetY)), bottom = static_cast<int>(b.offsetY + 1024 * b.scale) - 1;
      for (int x : {0, pw / 2, pw - 1}) {
        EXPECT_EQ(pixel(x, top), kScreen) << logicalW << " wide, x " << x;
        EXPECT_EQ(pixel(x, bottom), kScreen) << logicalW << " wide, x " << x;
      }
      if (logicalW > 576) {
        ASSERT_GT(b.offsetY, 2);
        EXPECT_EQ(pixel(pw / 2, 0), kBlack);
        EXPECT_EQ(pixel(pw / 2, ph - 1), kBlack);
      }
      renderer.endFrame();
    }
  }
}

TEST(SdlWindowChild, FrameStartPaintsScreenAndBars) {
  if (!std::getenv(kChild)) GTEST_SKIP() << "runs inside the SdlWindow tests' child processes";
  frameStartPaintsScreenAndBars();
}

int runChild(const std::string& prefix, const char* driver,
             const char* test = "SdlWindowChild.OpensDrawsAndTurnsEventsIntoInput") {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return -1;
  std::string quoted = "'";
  for (char c : self.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::string command = prefix + "env " + kChild + "=1 SDL_VIDEODRIVER=" + driver +
                        " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=" + (asan ? std::string(asan) + ":" : "") +
                        "detect_leaks=0 " + quoted +
                        " --gtest_filter=" + test + " --gtest_brief=1";
  return std::system(command.c_str());
}

// With SDL's offscreen video driver: no display needed.
TEST(SdlWindow, OpensDrawsAndTurnsEventsIntoInput) {
  EXPECT_EQ(runChild("", "offscreen"), 0);
}

TEST(SdlWindow, FrameStartPaintsScreenAndBars) {
  EXPECT_EQ(runChild("", "offscreen", "SdlWindowChild.FrameStartPaintsScreenAndBars"), 0);
}

TEST(SdlWindow, WindowBuildLogsMissingAssets) {
  EXPECT_EQ(runChild("", "offscreen", "SdlWindowChild.WindowBuildLogsMissingAssets"), 0);
}

// The same on a real X server, under xvfb-run.
TEST(SdlWindow, OpensARealWindowUnderXvfb) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  EXPECT_EQ(runChild("xvfb-run -a ", "x11"), 0);
}

}  // namespace
