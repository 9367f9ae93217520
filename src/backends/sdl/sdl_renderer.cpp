#include "backends/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr float kPi = 3.14159265358979f;

// A circle is a polygon whose sides stay within this many pixels of the true edge, so a
// full-screen ripple is as round as a button; the count is kept a multiple of 8 between these.
constexpr float kCircleTolerance = 0.3f;
constexpr int kMinSegments = 24, kMaxSegments = 512;

int circleSegments(float radiusPx) {
  int n = kMinSegments;
  if (radiusPx > kCircleTolerance) {
    const float step = 2 * std::acos(1 - kCircleTolerance / radiusPx);
    n = static_cast<int>(std::ceil(2 * kPi / std::max(step, 1e-4f)));
  }
  n = (n + 7) / 8 * 8;
  return std::clamp(n, kMinSegments, kMaxSegments);
}

// Unit circles by segment count, made once each.
constexpr float kDiscMaxPx = 256;  // larger circles (ripples) are polygons: a texture would be huge

struct UnitCircle {
  std::vector<float> cos, sin;
  explicit UnitCircle(int n) : cos(static_cast<std::size_t>(n)), sin(static_cast<std::size_t>(n)) {
    for (int i = 0; i < n; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
      cos[static_cast<std::size_t>(i)] = std::cos(a);
      sin[static_cast<std::size_t>(i)] = std::sin(a);
    }
  }
};
const UnitCircle& unitCircle(int n) {
  static std::array<std::unique_ptr<UnitCircle>, kMaxSegments / 8 + 1> circles;
  auto& slot = circles[static_cast<std::size_t>(n / 8)];
  if (!slot) slot = std::make_unique<UnitCircle>(n);
  return *slot;
}

std::uint8_t alphaByte(float alpha) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

SDL_Color sdlColor(Color c, float alpha) {
  return SDL_Color{c.r, c.g, c.b, alphaByte(alpha)};
}

void appendNumber(std::string& out, float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

bool isSvg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

}  // namespace

Letterbox Letterbox::fit(float logicalW, float logicalH, int pixelW, int pixelH) {
  Letterbox box;
  box.logicalW = logicalW;
  box.logicalH = logicalH;
  if (logicalW <= 0 || logicalH <= 0 || pixelW <= 0 || pixelH <= 0) return box;
  box.scale = std::min(static_cast<float>(pixelW) / logicalW, static_cast<float>(pixelH) / logicalH);
  box.offsetX = (static_cast<float>(pixelW) - logicalW * box.scale) / 2;
  box.offsetY = (static_cast<float>(pixelH) - logicalH * box.scale) / 2;
  return box;
}

SdlRenderer::SdlRenderer(const AssetRegistry& assets, float logicalW, float logicalH) : assets_(assets) {
  box_.logicalW = logicalW;
  box_.logicalH = logicalH;
}

SdlRenderer::SdlRenderer(SDL_Window* window, const AssetRegistry& assets, float logicalW, float logicalH)
    : SdlRenderer(assets, logicalW, logicalH) {
  if (!window) return;
  renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) std::fprintf(stderr, "vivakor: no renderer: %s\n", SDL_GetError());
  refreshLetterbox();
}

void SdlRenderer::refreshLetterbox() {
  int pw = 0, ph = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  box_ = Letterbox::fit(box_.logicalW, box_.logicalH, pw, ph);
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(const AssetRegistry& assets, float logicalW,
                                                    float logicalH, float pixelsPerUnit) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer(assets, logicalW, logicalH));
  int w = static_cast<int>(std::lround(logicalW * pixelsPerUnit));
  int h = static_cast<int>(std::lround(logicalH * pixelsPerUnit));
  if (w <= 0 || h <= 0) return r;
  r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (r->surface_) r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  if (!r->renderer_) std::fprintf(stderr, "vivakor: no offscreen renderer: %s\n", SDL_GetError());
  r->refreshLetterbox();
  return r;
}

SdlRenderer::~SdlRenderer() {
  flushTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::setLogicalSize(float w, float h) {
  box_.logicalW = w;
  box_.logicalH = h;
  refreshLetterbox();
}

void SdlRenderer::beginFrame(Color background) {
  lastFrameStart_ = frameStart_;
  frameStart_ = SDL_GetPerformanceCounter();
  pictureTicks_ = 0;
  deferred_ = 0;
  ++frameNo_;
  if (lastFrameStart_)
    frameMs_ = static_cast<double>(frameStart_ - lastFrameStart_) * 1000.0 /
               static_cast<double>(SDL_GetPerformanceFrequency());
  originX_ = originY_ = 0;
  if (!renderer_) return;
  refreshLetterbox();  // the window may have been resized

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Nothing drawn outside the logical screen reaches the bars.
  SDL_Rect clip{static_cast<int>(std::lround(box_.offsetX)), static_cast<int>(std::lround(box_.offsetY)),
                static_cast<int>(std::lround(box_.logicalW * box_.scale)),
                static_cast<int>(std::lround(box_.logicalH * box_.scale))};
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  if (!surface_ && clip.x == 0 && clip.y == 0 && clip.w == pw && clip.h == ph) {
    // A window without bars: the screen's colour cleared over it is the same pixels as a black
    // clear and a fill, and the start-up's first frame does not wait for the graphics driver to
    // build its shader for fills. (The offscreen renderer keeps both steps: its frames are the
    // ones the benchmarks measure every screen against.)
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &clip);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderFillRect(renderer_, &clip);
}

void SdlRenderer::endFrame() {
  deferredShown_ = deferred_;
  textLimit_ = std::max(kTextCacheMin, 2 * textsThisFrame_);
  textsThisFrame_ = 0;
  ++textFrame_;
  drawMs_ = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) * 1000.0 /
            static_cast<double>(SDL_GetPerformanceFrequency());
  if (!renderer_) return;
  if (overlay_) drawOverlay();
  if (surface_)
    SDL_RenderFlush(renderer_);  // the surface must hold the frame for savePng/pixelAt
  else
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::setOrigin(float x, float y) {
  originX_ = x;
  originY_ = y;
}

// ---- pictures ----

namespace {

// True when every pixel of a small surface has one colour and alpha (read into c and a).
bool uniformColour(SDL_Surface* surface, Color& c, std::uint8_t& a) {
  constexpr int kMaxPixels = 64 * 64;
  if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w * surface->h > kMaxPixels) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return false;
  bool same = true;
  const Uint32 first = *static_cast<const Uint32*>(s->pixels);
  for (int y = 0; y < s->h && same; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] != first) {
        same = false;
        break;
      }
  }
  SDL_FreeSurface(s);
  if (!same) return false;
  a = static_cast<std::uint8_t>(first >> 24);
  c = Color{static_cast<std::uint8_t>(first >> 16), static_cast<std::uint8_t>(first >> 8),
            static_cast<std::uint8_t>(first)};
  return true;
}

}  // namespace

void SdlRenderer::fillSolid(const SpriteTexture& t, const SDL_FRect& dst, Color tint, float alpha) {
  if (clippedAway(dst)) return;
  const auto mix = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
  const Color c{mix(t.solidColor.r, tint.r), mix(t.solidColor.g, tint.g), mix(t.solidColor.b, tint.b)};
  setColor(c, alpha * static_cast<float>(t.solidAlpha) / 255.0f);
  SDL_RenderFillRectF(renderer_, &dst);
}

SdlRenderer::SpriteTexture SdlRenderer::makeTexture(SDL_Surface* surface, float width, float height) {
  SpriteTexture t;
  if (!surface) return t;
  t.solid = uniformColour(surface, t.solidColor, t.solidAlpha);
  t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  t.pixelW = surface->w;
  t.pixelH = surface->h;
  SDL_FreeSurface(surface);
  if (!t.texture) return t;
  ++texturesCreated_;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
  t.width = width;
  t.height = height;
  return t;
}

// w,h: the picture's size in logical units when the registry knows it (0 = its pixel size).
SdlRenderer::SpriteTexture SdlRenderer::loadPicture(const std::filesystem::path& file, int w, int h) {
  SDL_Surface* surface = nullptr;
  if (isSvg(file)) {
    // Drawn at the output's resolution rather than scaled up afterwards.
    const bool sized = w > 0 && h > 0 && box_.scale > 1.01f;
    surface = vectorPicture(file, sized ? static_cast<int>(std::lround(w * box_.scale)) : 0,
                            sized ? static_cast<int>(std::lround(h * box_.scale)) : 0);
  }
  if (!surface) surface = IMG_Load(file.c_str());
  if (!surface) return {};
  if (w <= 0 || h <= 0) {
    w = surface->w;
    h = surface->h;
  }
  SpriteTexture t = makeTexture(surface, static_cast<float>(w), static_cast<float>(h));
  t.file = file;
  return t;
}

// A vector picture drawn at exactly w x h pixels (0,0: its own size), from the picture cache
// when an earlier run drew it there, else drawn now and kept in the cache.
SDL_Surface* SdlRenderer::vectorPicture(const std::filesystem::path& file, int w, int h) {
  std::filesystem::path kept;
  std::error_code ec;
  if (!pictureCache_.empty()) {
    const auto time = std::filesystem::last_write_time(file, ec);
    const auto bytes = ec ? 0 : std::filesystem::file_size(file, ec);
    if (!ec) {
      const std::string source = file.string() + '|' + std::to_string(bytes) + '|' +
                                 std::to_string(time.time_since_epoch().count());
      char name[64];
      std::snprintf(name, sizeof name, "-%dx%d-%016zx.png", w, h, std::hash<std::string>{}(source));
      kept = pictureCache_ / (file.stem().string() + name);
      SDL_Surface* s = cacheWriter_ ? cacheWriter_->waiting(kept) : nullptr;
      if (!s) s = IMG_Load(kept.c_str());
      if (s) {
        if (w <= 0 || (s->w == w && s->h == h)) return s;
        SDL_FreeSurface(s);
      }
    }
  }
  SDL_Surface* s = nullptr;
  if (w <= 0 || h <= 0) {
    s = IMG_Load(file.c_str());
  } else if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
    s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (s && (s->w != w || s->h != h)) {  // kept its proportions: not the size asked for
      SDL_FreeSurface(s);
      s = nullptr;
    }
  }
  if (s && !kept.empty()) {
    std::filesystem::create_directories(pictureCache_, ec);
    if (!cacheWriter_) {
      IMG_Init(IMG_INIT_PNG);  // here, so the writer's thread never sets SDL_image up beside this one
      cacheWriter_ = std::make_unique<PictureCacheWriter>();
    }
    cacheWriter_->write(s, kept);
  }
  return s;
}

// ---- the picture cache's writer ----

PictureCacheWriter::~PictureCacheWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PictureCacheWriter::save(const Job& job) {
  std::error_code ec;
  const std::filesystem::path part = job.file.string() + ".part";
  if (IMG_SavePNG(job.picture, part.c_str()) == 0) std::filesystem::rename(part, job.file, ec);
  else std::filesystem::remove(part, ec);
}

// A copy made by reading the pixels only: the thread may be saving the same picture meanwhile.
static SDL_Surface* copyPixels(const SDL_Surface* s) {
  SDL_Surface* c = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, s->format->BitsPerPixel, s->format->format);
  if (!c) return nullptr;
  const std::size_t row = static_cast<std::size_t>(s->w) * s->format->BytesPerPixel;
  for (int y = 0; y < s->h; ++y)
    std::memcpy(static_cast<std::uint8_t*>(c->pixels) + y * c->pitch,
                static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch, row);
  return c;
}

void PictureCacheWriter::write(const SDL_Surface* picture, const std::filesystem::path& file) {
  // Pictures of plain 32-bit pixels go to the thread; any other (none, as vector pictures are
  // drawn) is written now, as it was drawn.
  if (picture->format->BytesPerPixel != 4 || SDL_MUSTLOCK(picture)) return save({file, const_cast<SDL_Surface*>(picture)});
  SDL_Surface* copy = copyPixels(picture);
  if (!copy) return;
  std::lock_guard lock(mutex_);
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
      save({file, copy});  // no thread to be had
      SDL_FreeSurface(copy);
      return;
    }
  }
  jobs_.push_back({file, copy});
  wake_.notify_one();
}

SDL_Surface* PictureCacheWriter::waiting(const std::filesystem::path& file) {
  std::lock_guard lock(mutex_);
  for (const Job& j : jobs_)
    if (j.file == file) return copyPixels(j.picture);
  return nullptr;
}

void PictureCacheWriter::run() {
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);  // behind the frames, never before them
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopped, and nothing left to write
    const Job job = jobs_.front();
    lock.unlock();
    save(job);
    lock.lock();
    jobs_.pop_front();
    SDL_FreeSurface(job.picture);
  }
}

// The picture at exactly w x h pixels: a vector picture drawn at that size, a bitmap resampled.
SDL_Surface* SdlRenderer::rasterise(const std::filesystem::path& file, int w, int h) {
  if (isSvg(file)) return vectorPicture(file, w, h);
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* src = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!src) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out && SDL_SoftStretchLinear(src, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  SDL_FreeSurface(src);
  return out;
}

// After the same size was asked for in kFitAfter frames in a row (an animated size never is), the
// picture is made at that size once, inside the frame's time for pictures, and drawn from then
// on without scaling.
SDL_Texture* SdlRenderer::fittedTexture(SpriteTexture& t, const SDL_FRect& dst) {
  constexpr int kFitAfter = 3;
  constexpr int kFitMax = 2048;
  const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  if (t.file.empty() || w <= 0 || h <= 0 || w > kFitMax || h > kFitMax) return t.texture;
  if (std::abs(w - t.pixelW) <= 1 && std::abs(h - t.pixelH) <= 1) return t.texture;
  if (t.fitted && w == t.fittedW && h == t.fittedH) return t.fitted;
  if (w != t.wantW || h != t.wantH) {
    t.wantW = w;
    t.wantH = h;
    t.wantFrames = 0;
  }
  if (t.wantFrame != frameNo_) {
    t.wantFrame = frameNo_;
    ++t.wantFrames;
  }
  if (t.wantFrames < kFitAfter || !pictureTimeLeft()) return t.texture;  // meanwhile the picture is scaled
  t.wantFrames = 0;
  const std::uint64_t t0 = SDL_GetPerformanceCounter();
  SDL_Surface* s = rasterise(t.file, w, h);
  pictureTicks_ += SDL_GetPerformanceCounter() - t0;
  if (!s) {
    t.file.clear();  // cannot be made: keep scaling the original, without trying again
    return t.texture;
  }
  SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!made) {
    t.file.clear();
    return t.texture;
  }
  ++texturesCreated_;
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  if (t.fitted) SDL_DestroyTexture(t.fitted);
  t.fitted = made;
  t.fittedW = w;
  t.fittedH = h;
  return made;
}

bool SdlRenderer::pictureTimeLeft() const {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  return pictureBudgetMs_ <= 0 || static_cast<double>(pictureTicks_) * 1000.0 / freq < pictureBudgetMs_;
}

// Outside the logical screen's pixels (where the letterbox clips every draw).
bool SdlRenderer::outOfView(const SDL_FRect& dst) const {
  const float right = box_.offsetX + box_.logicalW * box_.scale, bottom = box_.offsetY + box_.logicalH * box_.scale;
  return dst.x + dst.w < box_.offsetX || dst.x > right || dst.y + dst.h < box_.offsetY || dst.y > bottom;
}

// So far outside the clip rectangle that SDL would draw none of its pixels: the call is left out
// rather than queued and clipped away (long pages draw most of their rows off the screen). Two
// pixels of margin cover the clip's rounding and SDL's own.
bool SdlRenderer::clippedAway(const SDL_FRect& dst) const {
  constexpr float kMargin = 2;
  const float right = box_.offsetX + box_.logicalW * box_.scale, bottom = box_.offsetY + box_.logicalH * box_.scale;
  return dst.x + dst.w < box_.offsetX - kMargin || dst.x > right + kMargin || dst.y + dst.h < box_.offsetY - kMargin ||
         dst.y > bottom + kMargin;
}

SdlRenderer::SpriteTexture* SdlRenderer::spriteTexture(std::string_view name, int frame,
                                                             const SpriteAsset*& asset) {
  asset = assets_.sprite(name);
  if (!asset || asset->frames.empty() || !renderer_) return nullptr;
  int n = static_cast<int>(asset->frames.size());
  frame %= n;
  if (frame < 0) frame += n;
  auto it = sprites_.find(name);
  if (it == sprites_.end()) it = sprites_.emplace(std::string(name), std::vector<SpriteTexture>()).first;
  auto& frames = it->second;
  if (frames.size() < asset->frames.size()) frames.resize(asset->frames.size());
  SpriteTexture& t = frames[static_cast<std::size_t>(frame)];
  if (!t.texture && t.width == 0) {
    if (!pictureTimeLeft()) {
      ++deferred_;
      return nullptr;  // this frame's time for new pictures is spent: the next frame makes it
    }
    const std::uint64_t t0 = SDL_GetPerformanceCounter();
    // Frames share the first frame's size, as the registry records it.
    t = loadPicture(asset->frames[static_cast<std::size_t>(frame)], asset->width, asset->height);
    if (!t.texture) t.width = -1;  // remembered as missing; not tried again each frame
    pictureTicks_ += SDL_GetPerformanceCounter() - t0;
  }
  return t.texture ? &t : nullptr;
}

void SdlRenderer::drawSprite(std::string_view name, int frame, float x, float y, float xscale, float yscale,
                             float rotation, Color tint, float alpha) {
  if (!missing_.check(name) || !renderer_ || xscale == 0 || yscale == 0 || alpha <= 0) return;
  // A picture out of view is neither loaded nor drawn, so the frame's time for new pictures goes
  // to those on the screen. Turned, it may reach as far as its farthest corner from the origin.
  if (const SpriteAsset* known = assets_.sprite(name); known && known->width > 0 && known->height > 0) {
    const float ax = std::fabs(xscale) * box_.scale, ay = std::fabs(yscale) * box_.scale;
    const float l = known->originX * ax, r = (static_cast<float>(known->width) - known->originX) * ax;
    const float u = known->originY * ay, d = (static_cast<float>(known->height) - known->originY) * ay;
    SDL_FRect reach{px(x) - std::max(l, r), py(y) - std::max(u, d), 2 * std::max(l, r), 2 * std::max(u, d)};
    if (rotation != 0) {
      const float far = std::hypot(std::max(l, r), std::max(u, d));
      reach = SDL_FRect{px(x) - far, py(y) - far, 2 * far, 2 * far};
    }
    if (outOfView(reach)) return;
  }
  const SpriteAsset* asset = nullptr;
  SpriteTexture* t = spriteTexture(name, frame, asset);
  if (!t || xscale == 0 || yscale == 0 || alpha <= 0) return;
  float ax = std::fabs(xscale), ay = std::fabs(yscale), s = box_.scale;
  // Distance from the drawing origin to the picture's left and top edges once mirrored.
  float left = (xscale < 0 ? t->width - asset->originX : asset->originX) * ax;
  float top = (yscale < 0 ? t->height - asset->originY : asset->originY) * ay;
  SDL_FRect dst{px(x) - left * s, py(y) - top * s, t->width * ax * s, t->height * ay * s};
  const SDL_FPoint centre{left * s, top * s};
  int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  if (t->solid && rotation == 0) return fillSolid(*t, dst, tint, alpha);
  copy(fittedTexture(*t, dst), dst, -rotation, centre, flip, tint, alpha);  // SDL turns clockwise, the app counter-clockwise
}

// A plain copy when the picture is neither turned nor mirrored; otherwise two textured triangles.
// (The software renderer would turn or mirror through a temporary surface rotated for each call,
// tens of times slower: a spinning ring cost more than the rest of its screen.)
void SdlRenderer::copy(SDL_Texture* texture, const SDL_FRect& dst, double angle, SDL_FPoint centre, int flip,
                       Color tint, float alpha) {
  if (angle == 0 && flip == SDL_FLIP_NONE) {
    if (clippedAway(dst)) return;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, alphaByte(alpha));
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return;
  }
  // The vertices carry the tint; the texture's own modulation stays neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const double rad = angle * 3.14159265358979323846 / 180.0;  // clockwise on screen, as SDL turns
  const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
  const float ox = dst.x + centre.x, oy = dst.y + centre.y;
  const SDL_Color col = sdlColor(tint, alpha);
  std::array<SDL_Vertex, 4> v;
  const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    const float dx = dst.x + corners[i][0] * dst.w - ox, dy = dst.y + corners[i][1] * dst.h - oy;
    float u = corners[i][0], w = corners[i][1];
    if (flip & SDL_FLIP_HORIZONTAL) u = 1 - u;
    if (flip & SDL_FLIP_VERTICAL) w = 1 - w;
    v[i] = SDL_Vertex{{ox + cs * dx - sn * dy, oy + sn * dx + cs * dy}, col, {u, w}};
  }
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v.data(), 4, kQuad, 6);
}

void SdlRenderer::drawSpriteStretched(std::string_view name, int frame, float x, float y, float w, float h,
                                      Color tint, float alpha) {
  if (!missing_.check(name) || !renderer_ || w == 0 || h == 0 || alpha <= 0) return;
  float x1 = std::min(x, x + w), y1 = std::min(y, y + h);
  SDL_FRect dst{px(x1), py(y1), std::fabs(w) * box_.scale, std::fabs(h) * box_.scale};
  if (outOfView(dst)) return;  // neither loaded nor drawn
  const SpriteAsset* asset = nullptr;
  SpriteTexture* t = spriteTexture(name, frame, asset);
  if (!t) return;
  int flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
  if (t->solid) return fillSolid(*t, dst, tint, alpha);
  copy(fittedTexture(*t, dst), dst, 0, SDL_FPoint{0, 0}, flip, tint, alpha);
}

// ---- shapes ----

// An opaque fill gives the same pixels without blending, and the software renderer fills it
// many times faster (whole-screen backgrounds are most of a frame otherwise).
void SdlRenderer::setBlend(float alpha) {
  SDL_SetRenderDrawBlendMode(renderer_, alphaByte(alpha) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlRenderer::setColor(Color c, float alpha) {
  setBlend(alpha);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alphaByte(alpha));
}

void SdlRenderer::drawRect(float x1, float y1, float x2, float y2, Color color, float alpha, bool outline) {
  if (!renderer_ || alpha <= 0) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  float s = box_.scale;
  SDL_FRect r{px(x1), py(y1), (x2 - x1) * s, (y2 - y1) * s};
  if (clippedAway(r)) return;
  setColor(color, alpha);
  if (!outline) {
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  // A border one unit wide (at least one pixel), inside the rectangle.
  float t = std::min({std::max(1.0f, s), r.w, r.h});
  SDL_FRect sides[4] = {{r.x, r.y, r.w, t},
                        {r.x, r.y + r.h - t, r.w, t},
                        {r.x, r.y + t, t, r.h - 2 * t},
                        {r.x + r.w - t, r.y + t, t, r.h - 2 * t}};
  SDL_RenderFillRectsF(renderer_, sides, 4);
}

void SdlRenderer::drawLine(float x1, float y1, float x2, float y2, float width, Color color, float alpha) {
  if (!renderer_ || alpha <= 0) return;
  float ax = px(x1), ay = py(y1), bx = px(x2), by = py(y2);
  float dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) return;
  float half = std::max(1.0f, width * box_.scale) / 2;
  float nx = -dy / len * half, ny = dx / len * half;
  float xs[4] = {ax + nx, bx + nx, bx - nx, ax - nx};
  float ys[4] = {ay + ny, by + ny, by - ny, ay - ny};
  fillPolygon(xs, ys, 4, color, alpha);
}

// A convex polygon in device pixels, as a triangle fan.
void SdlRenderer::fillPolygon(const float* xs, const float* ys, int n, Color c, float alpha) {
  if (n < 3) return;
  const auto [left, right] = std::minmax_element(xs, xs + n);
  const auto [top, bottom] = std::minmax_element(ys, ys + n);
  if (clippedAway(SDL_FRect{*left, *top, *right - *left, *bottom - *top})) return;
  // Shapes without a texture blend by the draw mode, which the last rectangle (or the rim
  // drawing) left behind: set it for this shape's own alpha.
  setBlend(alpha);
  SDL_Color col = sdlColor(c, alpha);
  vertices_.resize(static_cast<std::size_t>(n));
  indices_.resize(static_cast<std::size_t>(3 * (n - 2)));
  for (int i = 0; i < n; ++i) vertices_[static_cast<std::size_t>(i)] = SDL_Vertex{{xs[i], ys[i]}, col, {0, 0}};
  std::size_t k = 0;
  for (int i = 1; i + 1 < n; ++i) {
    indices_[k++] = 0;
    indices_[k++] = i;
    indices_[k++] = i + 1;
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), n, indices_.data(), static_cast<int>(k));
}

SDL_Texture* SdlRenderer::disc(float radiusPx, int& size) {
  const int key = std::max(1, static_cast<int>(std::lround(radiusPx * 2)));
  const float r = static_cast<float>(key) / 2;
  size = 2 * static_cast<int>(std::ceil(r)) + 2;
  if (auto it = discs_.find(key); it != discs_.end()) return it->second;
  SDL_Texture* t = nullptr;
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888)) {
    const float c = static_cast<float>(size) / 2;
    for (int j = 0; j < size; ++j) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) + j * s->pitch);
      for (int i = 0; i < size; ++i) {
        const float dx = static_cast<float>(i) + 0.5f - c, dy = static_cast<float>(j) + 0.5f - c;
        const float cover = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);  // edge pixels in part
        row[i] = (static_cast<Uint32>(std::lround(cover * 255)) << 24) | 0x00FFFFFFu;
      }
    }
    t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) {
      ++texturesCreated_;
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
  }
  discs_.emplace(key, t);  // a failure is remembered and the polygon drawn instead
  return t;
}

void SdlRenderer::drawCircle(float x, float y, float radius, Color color, float alpha, float thickness) {
  if (!renderer_ || alpha <= 0 || radius <= 0) return;
  float cx = px(x), cy = py(y), r = radius * box_.scale;
  if (clippedAway(SDL_FRect{cx - r - 2, cy - r - 2, 2 * r + 4, 2 * r + 4})) return;  // the disc rounds its box outwards
  const int n = circleSegments(r);
  const UnitCircle& u = unitCircle(n);
  const auto at = [](const std::vector<float>& v, int i) { return v[static_cast<std::size_t>(i)]; };
  if ((thickness <= 0 || thickness >= radius) && r <= kDiscMaxPx) {
    int size = 0;
    if (SDL_Texture* t = disc(r, size)) {
      const float half = static_cast<float>(size) / 2;
      SDL_FRect dst{std::round(cx) - half, std::round(cy) - half, static_cast<float>(size), static_cast<float>(size)};
      SDL_SetTextureColorMod(t, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(t, alphaByte(alpha));
      SDL_RenderCopyF(renderer_, t, nullptr, &dst);
      return;
    }
  }
  if (thickness <= 0 || thickness >= radius) {
    xs_.resize(static_cast<std::size_t>(n));
    ys_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      xs_[static_cast<std::size_t>(i)] = cx + r * at(u.cos, i);
      ys_[static_cast<std::size_t>(i)] = cy + r * at(u.sin, i);
    }
    fillPolygon(xs_.data(), ys_.data(), n, color, alpha);
    return;
  }
  // Ring: a strip between the outer and the inner polygon.
  float inner = (radius - thickness) * box_.scale;
  SDL_Color col = sdlColor(color, alpha);
  vertices_.resize(static_cast<std::size_t>(2 * n));
  indices_.resize(static_cast<std::size_t>(6 * n));
  for (int i = 0; i < n; ++i) {
    float c = at(u.cos, i), sn = at(u.sin, i);
    vertices_[static_cast<std::size_t>(2 * i)] = SDL_Vertex{{cx + r * c, cy + r * sn}, col, {0, 0}};
    vertices_[static_cast<std::size_t>(2 * i + 1)] = SDL_Vertex{{cx + inner * c, cy + inner * sn}, col, {0, 0}};
  }
  std::size_t k = 0;
  for (int i = 0; i < n; ++i) {
    int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
    for (int q : {o0, o1, i0, i0, o1, i1}) indices_[k++] = q;
  }
  setBlend(alpha);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), 2 * n, indices_.data(), static_cast<int>(k));
}

// ---- text ----

TextLayout SdlRenderer::layout(std::string_view text, const TextStyle& style) {
  return shaper_.layout(text, style);
}

SdlRenderer::TextBlock& SdlRenderer::block(std::string_view text, const TextStyle& style) {
  key_.clear();
  key_.append(style.font);
  key_ += '\x1f';
  appendNumber(key_, style.wrapWidth);
  key_ += '\x1f';
  appendNumber(key_, style.lineSep);
  key_ += '\x1f';
  key_.append(text);
  auto it = blocks_.find(key_);
  if (it == blocks_.end()) {
    // Room is made only from texts neither this frame nor the last one used: a frame with more
    // texts than the cache holds grows it rather than laying out and drawing its texts again.
    while (blocks_.size() >= textLimit_ && !textOrder_.empty() && textOrder_.back()->second.frame + 1 < textFrame_)
      evictTextBlock();
    TextStyle unscaled = style;
    unscaled.scale = 1;
    TextBlock b;
    b.layout = shaper_.layout(text, unscaled);
    it = blocks_.emplace(key_, std::move(b)).first;
    textOrder_.push_front(it);
    it->second.order = textOrder_.begin();
  } else {
    textOrder_.splice(textOrder_.begin(), textOrder_, it->second.order);
  }
  if (it->second.frame != textFrame_) {
    it->second.frame = textFrame_;
    ++textsThisFrame_;
  }
  return it->second;
}

void SdlRenderer::destroyLines(std::vector<TextLines>& colours) {
  for (auto& c : colours)
    for (auto& line : c.lines)
      if (line.texture) SDL_DestroyTexture(line.texture);
  colours.clear();
}

void SdlRenderer::evictTextBlock() {
  const TextBlocks::iterator oldest = textOrder_.back();
  textOrder_.pop_back();
  destroyLines(oldest->second.colours);
  blocks_.erase(oldest);
}

// The lines in the text's own colour: SDL's software blit copies them on its fast path, where
// white lines tinted by colour modulation take its slow one. A text drawn in many colours (a
// fade) is kept white and tinted instead, so it does not make textures frame after frame.
const std::vector<SdlRenderer::SpriteTexture>& SdlRenderer::textLines(TextBlock& b, const TextStyle& style,
                                                                      bool& tinted) {
  constexpr std::size_t kMaxColours = 4;
  if (!b.tinted && b.colours.size() >= kMaxColours &&
      std::none_of(b.colours.begin(), b.colours.end(), [&](const TextLines& c) { return c.color == style.color; })) {
    destroyLines(b.colours);
    b.tinted = true;
  }
  tinted = b.tinted;
  const Color colour = b.tinted ? kWhite : style.color;
  for (const TextLines& c : b.colours)
    if (c.color == colour) return c.lines;
  TextLines& made = b.colours.emplace_back(TextLines{colour, {}});
  const TextLayout& l = b.layout;
  made.lines.resize(l.lines.size());
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    if (l.lines[i].text.empty()) continue;
    SDL_Surface* s = shaper_.renderLine(style.font, l.lines[i].text, colour);
    if (s) made.lines[i] = makeTexture(s, static_cast<float>(s->w), static_cast<float>(s->h));
  }
  return made.lines;
}

float SdlRenderer::textWidth(std::string_view text, const TextStyle& style) {
  return block(text, style).layout.width * style.scale;
}

float SdlRenderer::textHeight(std::string_view text, const TextStyle& style) {
  return block(text, style).layout.height * style.scale;
}

void SdlRenderer::drawText(float x, float y, std::string_view text, const TextStyle& style) {
  if (!renderer_ || style.alpha <= 0 || style.scale <= 0) return;
  TextBlock& b = block(text, style);
  const TextLayout& l = b.layout;
  if (l.lines.empty()) return;
  bool tinted = false;
  const std::vector<SpriteTexture>& lines = textLines(b, style, tinted);
  const Color mod = tinted ? style.color : kWhite;
  float sc = style.scale, lineH = l.lineHeight * sc, total = l.height * sc;
  float top = y;
  if (style.valign == VAlign::Middle)
    top -= total / 2;
  else if (style.valign == VAlign::Bottom)
    top -= total;
  std::uint8_t a = alphaByte(style.alpha);
  float s = box_.scale;
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    const SpriteTexture& t = lines[i];
    if (!t.texture) continue;
    float w = l.lines[i].width * sc;
    float left = x;
    if (style.halign == HAlign::Center)
      left -= w / 2;
    else if (style.halign == HAlign::Right)
      left -= w;
    SDL_FRect dst{std::round(px(left)), std::round(py(top + static_cast<float>(i) * lineH)), t.width * sc * s,
                  t.height * sc * s};
    if (clippedAway(dst)) continue;
    SDL_SetTextureColorMod(t.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(t.texture, a);
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
  }
}

void SdlRenderer::flushTextures() {
  for (auto& [name, frames] : sprites_)
    for (auto& f : frames) {
      if (f.texture) SDL_DestroyTexture(f.texture);
      if (f.fitted) SDL_DestroyTexture(f.fitted);
    }
  sprites_.clear();
  for (auto& [key, b] : blocks_) destroyLines(b.colours);
  blocks_.clear();
  textOrder_.clear();
  for (auto& [key, t] : discs_)
    if (t) SDL_DestroyTexture(t);
  discs_.clear();
}

// ---- overlay and output ----

void SdlRenderer::drawOverlay() {
  // The text changes twice a second, so the overlay itself makes few textures.
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (overlayText_.empty() || now - overlayUpdated_ > SDL_GetPerformanceFrequency() / 2) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.1f ms/frame  draw %.1f ms  %d instances", frameMs_, drawMs_,
                  instances_);
    overlayText_ = buf;
    overlayUpdated_ = now;
  }
  setOrigin(0, 0);
  TextStyle style;
  style.font = "OpenSans12";
  style.color = kWhite;
  float w = textWidth(overlayText_, style), h = textHeight(overlayText_, style);
  drawRect(0, 0, w + 8, h + 4, kBlack, 0.6f, false);
  drawText(4, 2, overlayText_, style);
}

bool SdlRenderer::pixelAt(float x, float y, Color& out, std::uint8_t* alpha) const {
  if (!surface_) return false;
  int ix = static_cast<int>(std::floor(box_.offsetX + x * box_.scale));
  int iy = static_cast<int>(std::floor(box_.offsetY + y * box_.scale));
  if (ix < 0 || iy < 0 || ix >= surface_->w || iy >= surface_->h) return false;
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + iy * surface_->pitch;
  Uint32 pixel = reinterpret_cast<const Uint32*>(row)[ix];
  Uint8 a = 0;
  SDL_GetRGBA(pixel, surface_->format, &out.r, &out.g, &out.b, &a);
  if (alpha) *alpha = a;
  return true;
}

bool SdlRenderer::savePng(const std::filesystem::path& file) {
  if (!renderer_) return false;
  if (surface_) return IMG_SavePNG(surface_, file.c_str()) == 0;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
      IMG_SavePNG(shot, file.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}
