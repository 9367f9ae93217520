#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backends/missing_assets.h"
#include "backends/text_layout.h"
#include "platform/asset_registry.h"
#include "platform/renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_FPoint;

// Where the logical screen lands on the output: scaled to fit, aspect kept, centred
// between black bars.
struct Letterbox {
  float scale = 1;                 // device pixels per logical unit
  float offsetX = 0, offsetY = 0;  // device pixels
  float logicalW = 576, logicalH = 1024;

  static Letterbox fit(float logicalW, float logicalH, int pixelW, int pixelH);
  float toLogicalX(float px) const { return (px - offsetX) / scale; }
  float toLogicalY(float py) const { return (py - offsetY) / scale; }
};

// Writes drawn vector pictures into the picture cache on a thread of its own, so the frame that
// first draws a picture does not also wait for its PNG to be compressed. A picture whose turn has
// not come yet is handed back from memory, as it would be read from the file.
class PictureCacheWriter {
 public:
  PictureCacheWriter() = default;
  ~PictureCacheWriter();  // writes what is still waiting
  PictureCacheWriter(const PictureCacheWriter&) = delete;
  PictureCacheWriter& operator=(const PictureCacheWriter&) = delete;

  // Queues a copy of `picture` for `file` (written aside and renamed, so a run stopped halfway
  // leaves no half picture).
  void write(const SDL_Surface* picture, const std::filesystem::path& file);
  // A copy of the picture queued for `file` and not written yet; nullptr when there is none.
  SDL_Surface* waiting(const std::filesystem::path& file);

 private:
  struct Job {
    std::filesystem::path file;
    SDL_Surface* picture;
  };
  static void save(const Job& job);
  void run();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;  // the thread writes the front one, and drops it once it is in its file
  bool stop_ = false;
  std::thread thread_;  // started by the first write
};

// The Renderer over SDL_Renderer: on a window, or offscreen on a software surface for
// screenshots. Drawing is done in device pixels through the letterbox, so shapes and text
// stay sharp on HiDPI displays.
class SdlRenderer final : public Renderer {
 public:
  // A renderer on `window` (accelerated when possible). ok() tells whether it was made.
  SdlRenderer(SDL_Window* window, const AssetRegistry& assets, float logicalW, float logicalH);
  // An offscreen renderer of logicalW x logicalH units at `pixelsPerUnit`.
  static std::unique_ptr<SdlRenderer> offscreen(const AssetRegistry& assets, float logicalW, float logicalH,
                                                float pixelsPerUnit = 1);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  // Time a frame may spend making pictures it has not drawn before (0: no limit). Past it, the
  // pictures still missing are left out of that frame and made in the next ones, so a screen with
  // many new pictures builds over a few frames (under its transition) instead of in one long one.
  void setPictureBudgetMs(double ms) { pictureBudgetMs_ = ms; }
  static constexpr double kWindowPictureBudgetMs = 4;  // the window build's: half a phone's build frame
  // A folder where vector pictures, once drawn at a size, are kept as bitmaps (by file, its
  // size and time, and the pixel size): later runs at the same display density load them instead
  // of drawing them again. Empty: none.
  void setPictureCache(std::filesystem::path folder) { pictureCache_ = std::move(folder); }
  // Pictures left out of the last frame because its time for new pictures was spent.
  int picturesDeferred() const { return deferredShown_; }
  // A sprite drawn by a name the assets do not know gives a diagnostic line (kNoPictureLine),
  // once a name, as the headless renderer's does.
  void reportMissing(Diagnostics& diag) {
    missing_.setUpPictures(assets_, diag);
  }

  void beginFrame(Color background) override;
  void endFrame() override;
  void setOrigin(float x, float y) override;
  void drawSprite(std::string_view name, int frame, float x, float y, float xscale, float yscale,
                  float rotation, Color tint, float alpha) override;
  void drawSpriteStretched(std::string_view name, int frame, float x, float y, float w, float h, Color tint,
                           float alpha) override;
  void drawRect(float x1, float y1, float x2, float y2, Color color, float alpha, bool outline) override;
  void drawLine(float x1, float y1, float x2, float y2, float width, Color color, float alpha) override;
  void drawCircle(float x, float y, float radius, Color color, float alpha, float thickness) override;
  void drawText(float x, float y, std::string_view text, const TextStyle& style) override;
  float textWidth(std::string_view text, const TextStyle& style) override;
  float textHeight(std::string_view text, const TextStyle& style) override;
  void flushTextures() override;
  void setPerformanceOverlay(bool on) override { overlay_ = on; }
  void setInstanceCount(int n) override { instances_ = n; }

  // The last frame as a PNG file (the offscreen surface, or the window's pixels read back).
  bool savePng(const std::filesystem::path& file);
  // Colour of the output pixel under logical point x,y of the last frame (offscreen only).
  bool pixelAt(float x, float y, Color& out, std::uint8_t* alpha = nullptr) const;

  // Changes the logical size (the camera view); the letterbox follows at the next frame.
  void setLogicalSize(float w, float h);
  const Letterbox& letterbox() const { return box_; }
  float pixelsPerUnit() const { return box_.scale; }
  TextLayout layout(std::string_view text, const TextStyle& style);

  // Every texture made so far (sprites, text lines); a steady frame adds none.
  long texturesCreated() const { return texturesCreated_; }
  std::size_t cachedTextBlocks() const { return blocks_.size(); }
  // The text cache holds at least this many texts, and twice the last frame's when that is more:
  // every text a frame uses stays until a frame goes by without it.
  static constexpr std::size_t kTextCacheMin = 512;

 private:
  SdlRenderer(const AssetRegistry& assets, float logicalW, float logicalH);
  struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // nullptr: the picture could not be loaded
    float width = 0, height = 0;     // logical units
    // The same picture made again at the pixel size it keeps being drawn at: a copy at its own
    // size blends on the renderer's fast path, a scaled one does not.
    std::filesystem::path file;
    int pixelW = 0, pixelH = 0;
    SDL_Texture* fitted = nullptr;
    int fittedW = 0, fittedH = 0;
    int wantW = 0, wantH = 0, wantFrames = 0;  // frames in a row a size was asked for, before making it
    std::uint64_t wantFrame = 0;
    // A small picture of one colour (the pixel pictures panels are stretched from) is drawn as a
    // filled rectangle of that colour: the same pixels, without scaling a texture over the area.
    bool solid = false;
    Color solidColor{255, 255, 255};
    std::uint8_t solidAlpha = 255;
  };
  // A text's lines drawn in one colour (or in white, tinted at draw time).
  struct TextLines {
    Color color;
    std::vector<SpriteTexture> lines;
  };
  struct TextBlock;
  using TextBlocks = std::map<std::string, TextBlock, std::less<>>;
  using TextOrder = std::list<TextBlocks::iterator>;  // most recently used first
  struct TextBlock {
    TextLayout layout;
    std::vector<TextLines> colours;  // made on the first draw in each colour
    bool tinted = false;              // drawn in too many colours: white lines, tinted
    std::uint64_t frame = 0;          // the last frame that used it
    TextOrder::iterator order;
  };

  SpriteTexture* spriteTexture(std::string_view name, int frame, const SpriteAsset*& asset);
  SDL_Texture* fittedTexture(SpriteTexture& t, const SDL_FRect& dst);
  void fillSolid(const SpriteTexture& t, const SDL_FRect& dst, Color tint, float alpha);
  SDL_Surface* rasterise(const std::filesystem::path& file, int w, int h);
  SDL_Surface* vectorPicture(const std::filesystem::path& file, int w, int h);
  bool pictureTimeLeft() const;
  bool outOfView(const SDL_FRect& dst) const;
  bool clippedAway(const SDL_FRect& dst) const;
  SpriteTexture loadPicture(const std::filesystem::path& file, int w, int h);
  SpriteTexture makeTexture(SDL_Surface* surface, float width, float height);
  TextBlock& block(std::string_view text, const TextStyle& style);
  const std::vector<SpriteTexture>& textLines(TextBlock& b, const TextStyle& style, bool& tinted);
  void evictTextBlock();
  static void destroyLines(std::vector<TextLines>& colours);
  void setBlend(float alpha);
  void setColor(Color c, float alpha);
  void fillPolygon(const float* xs, const float* ys, int n, Color c, float alpha);
  SDL_Texture* disc(float radiusPx, int& size);
  void copy(SDL_Texture* texture, const SDL_FRect& dst, double angle, SDL_FPoint centre, int flip, Color tint,
            float alpha);
  void drawOverlay();
  void refreshLetterbox();
  float px(float x) const { return box_.offsetX + (x - originX_) * box_.scale; }
  float py(float y) const { return box_.offsetY + (y - originY_) * box_.scale; }

  const AssetRegistry& assets_;
  MissingAssets missing_;
  TextShaper shaper_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  bool ownsVideo_ = false;
  Letterbox box_;
  float originX_ = 0, originY_ = 0;

  std::map<std::string, std::vector<SpriteTexture>, std::less<>> sprites_;
  // Buffers of the shapes, kept between draws so a steady frame allocates nothing.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<float> xs_, ys_;
  // White anti-aliased discs by radius in half pixels, tinted at draw time: a button-sized
  // circle is one small blit instead of a polygon and a drawn rim.
  std::map<int, SDL_Texture*> discs_;
  TextBlocks blocks_;
  TextOrder textOrder_;
  std::string key_;  // reused for text cache lookups
  std::uint64_t textFrame_ = 1;                // counts endFrame calls: a frame's step and draw share one
  std::size_t textsThisFrame_ = 0, textLimit_ = kTextCacheMin;
  long texturesCreated_ = 0;
  double pictureBudgetMs_ = 0;
  std::uint64_t pictureTicks_ = 0;  // spent making pictures in this frame
  std::uint64_t frameNo_ = 0;
  int deferred_ = 0, deferredShown_ = 0;
  std::filesystem::path pictureCache_;
  std::unique_ptr<PictureCacheWriter> cacheWriter_;  // made with the first picture it keeps

  bool overlay_ = false;
  int instances_ = 0;
  std::uint64_t frameStart_ = 0, lastFrameStart_ = 0;
  double frameMs_ = 0, drawMs_ = 0;
  std::uint64_t overlayUpdated_ = 0;
  std::string overlayText_;
};
