// Cost of one runtime frame: an empty screen against one with 500 objects stepping and drawing.
#include <benchmark/benchmark.h>

#include "engine/runtime.h"

namespace {

// Discards drawing and only counts the calls, so the timing covers the runtime and its instances,
// not pixels. Text measures as zero.
class NullRenderer final : public Renderer {
 public:
  long calls = 0;
  void beginFrame(Color) override {}
  void endFrame() override {}
  void setOrigin(float, float) override {}
  void drawSprite(std::string_view, int, float, float, float, float, float, Color, float) override { ++calls; }
  void drawSpriteStretched(std::string_view, int, float, float, float, float, Color, float) override { ++calls; }
  void drawRect(float, float, float, float, Color, float, bool) override { ++calls; }
  void drawLine(float, float, float, float, float, Color, float) override { ++calls; }
  void drawCircle(float, float, float, Color, float, float) override { ++calls; }
  void drawText(float, float, std::string_view, const TextStyle&) override { ++calls; }
  float textWidth(std::string_view, const TextStyle&) override { return 0; }
  float textHeight(std::string_view, const TextStyle&) override { return 0; }
  void flushTextures() override {}
};

class Empty final : public Instance {};

// Moves, animates its sprite and draws it plus a rectangle in the screen-space layer.
class Busy final : public Instance {
 public:
  // Gives the instance a sprite, an animation direction and a running timer, so each of them is
  // part of the frame's load.
  void create() override {
    sprite = "dot";
    imageDirection = 1;
    setTimer(0, 30);
  }
  // Sets the same timer again on firing, which keeps timer work going however many iterations run.
  void timer(int) override { setTimer(0, 30); }
  void step() override {
    y += 1;
    // Wraps to the top, so a long run keeps y between 0 and 1024.
    if (y > 1024) y = 0;
  }
  void drawGui(Renderer& r) override { r.drawRect(x, y, x + 4, y + 4, kBlack); }
};

class Filler final : public Instance {
 public:
  void create() override {
    // Lays out 20 columns by 25 rows: i = 499 lands at x = 19 * 25 = 475 and y = 24 * 40 = 960.
    // The third argument cycles through 0 to 6.
    for (int i = 0; i < kCount; ++i) runtime().create<Busy>(float(i % 20) * 25, float(i / 20) * 40, i % 7);
  }
  static constexpr int kCount = 500;
};

// Both benchmarks share this setup and differ only in the room's controller class, so the gap
// between their times is the cost of the instances.
void runFrames(benchmark::State& state, const char* controller) {
  StderrDiagnostics diag(false);
  Runtime rt(diag);
  // One fixed box answers for any sprite name, so no picture has to exist or load.
  rt.setSpriteInfo([](std::string_view) { return SpriteBox{-8, -8, 16, 16, 12}; });
  rt.registerClass<Empty>("Empty");
  rt.registerClass<Filler>("Filler");
  rt.registerRoom({1, "R", controller});
  rt.start(1);
  NullRenderer r;
  InputFrame in;
  for (auto _ : state) {
    rt.frame(in, r);
    benchmark::DoNotOptimize(r.calls);
  }
  state.counters["instances"] = rt.instanceCount();
}

void BM_FrameEmpty(benchmark::State& state) { runFrames(state, "Empty"); }
void BM_Frame500Instances(benchmark::State& state) { runFrames(state, "Filler"); }

BENCHMARK(BM_FrameEmpty);
BENCHMARK(BM_Frame500Instances);

}  // namespace
