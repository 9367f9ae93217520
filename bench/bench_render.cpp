// Cost of a frame on the offscreen SDL renderer: an empty frame against a busy screen
// (100 sprites, 50 texts, 20 circles), reported side by side.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "backends/sdl/sdl_renderer.h"

namespace {

AssetRegistry benchAssets() {
  AssetRegistry assets;
  SpriteAsset arrow;
  arrow.frames = {std::filesystem::path(VIVAKOR_SOURCE_DIR) / "tests/sdl/fixtures/SPR_TEST_ARROW.svg"};
  arrow.width = 40;
  arrow.height = 20;
  arrow.originX = 20;
  arrow.originY = 10;
  assets.addSprite("SPR_BENCH", arrow);
  return assets;
}

struct BusyScreen {
  std::vector<std::string> texts;
  BusyScreen() {
    for (int i = 0; i < 50; ++i) texts.push_back("Esercizio " + std::to_string(i + 1) + " - 12 ripetizioni");
  }
  void draw(Renderer& g) const {
    g.beginFrame(Color{240, 240, 240});
    for (int i = 0; i < 100; ++i) {
      float x = static_cast<float>(30 + (i % 10) * 55), y = static_cast<float>(40 + (i / 10) * 60);
      g.drawSprite("SPR_BENCH", 0, x, y, i % 3 == 0 ? -1.5f : 1.5f, 1.5f, static_cast<float>(i * 7),
                   Color{static_cast<std::uint8_t>(i * 2), 160, 200}, 0.9f);
    }
    TextStyle s;
    s.font = "OpenSans14";
    for (std::size_t i = 0; i < texts.size(); ++i) {
      s.halign = i % 2 ? HAlign::Left : HAlign::Center;
      g.drawText(static_cast<float>(40 + (i % 2) * 250), static_cast<float>(620 + (i / 2) * 15), texts[i], s);
    }
    for (int i = 0; i < 20; ++i)
      g.drawCircle(static_cast<float>(50 + (i % 5) * 120), static_cast<float>(700 + (i / 5) * 80), 35,
                   Color{88, 193, 182}, i % 2 ? 0.5f : 1.0f, i % 4 == 3 ? 4.0f : 0.0f);
    g.endFrame();
  }
};

void report(benchmark::State& state, const SdlRenderer& r, long texturesBefore) {
  // A steady frame makes no textures.
  state.counters["textures/frame"] = benchmark::Counter(
      static_cast<double>(r.texturesCreated() - texturesBefore), benchmark::Counter::kAvgIterations);
}

void BM_RenderEmptyFrame(benchmark::State& state) {
  AssetRegistry assets = benchAssets();
  auto r = SdlRenderer::offscreen(assets, 576, 1024);
  long before = r->texturesCreated();
  for (auto _ : state) {
    r->beginFrame(Color{240, 240, 240});
    r->endFrame();
  }
  report(state, *r, before);
}

void BM_RenderBusyScreen(benchmark::State& state) {
  AssetRegistry assets = benchAssets();
  auto r = SdlRenderer::offscreen(assets, 576, 1024);
  BusyScreen screen;
  screen.draw(*r);  // first frame loads the textures
  long before = r->texturesCreated();
  for (auto _ : state) screen.draw(*r);
  report(state, *r, before);
}

// One translucent fill over the whole screen: what blending a screenful of pixels costs on the
// CPU, the measure of how much of a screen can blend within a budget of empty frames.
void BM_RenderBlendedScreen(benchmark::State& state) {
  AssetRegistry assets = benchAssets();
  auto r = SdlRenderer::offscreen(assets, 576, 1024);
  for (auto _ : state) {
    r->beginFrame(Color{240, 240, 240});
    r->drawRect(0, 0, 576, 1024, Color{88, 193, 182}, 0.5f, false);
    r->endFrame();
  }
}

BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderBlendedScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderBusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
