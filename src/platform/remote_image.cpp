#include "platform/remote_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/text_file.h"

namespace {

std::string_view extensionFor(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return ".png";
  if (bytes.starts_with("\xFF\xD8")) return ".jpg";
  if (bytes.starts_with("GIF8")) return ".gif";
  if (bytes.size() > 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return ".webp";
  if (bytes.find("<svg") != std::string_view::npos) return ".svg";
  return ".img";
}

std::string assetName(int id) { return "REMOTE_IMAGE_" + std::to_string(id); }

}  // namespace

SdlRemoteImageLoader::SdlRemoteImageLoader(Diagnostics& diag, AssetRegistry& assets, std::filesystem::path cacheDir,
                                           HttpLimits limits)
    : diag_(diag), assets_(assets), cacheDir_(std::move(cacheDir)), http_(diag, limits) {}

int SdlRemoteImageLoader::load(const std::string& url) { return http_.get(url); }

std::vector<ImageEvent> SdlRemoteImageLoader::poll() {
  std::vector<ImageEvent> out;
  for (const HttpEvent& answer : http_.poll()) out.push_back(finish(answer));
  return out;
}

ImageEvent SdlRemoteImageLoader::finish(const HttpEvent& answer) {
  ImageEvent e{answer.id, answer.status == kHttpFinished ? 0 : answer.status, ""};
  if (e.status != 0) return e;
  // Only bytes SDL_image can decode count as a picture.
  SDL_RWops* rw = SDL_RWFromConstMem(answer.body.data(), static_cast<int>(answer.body.size()));
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    diag_.line("Immagine non valida: " + std::to_string(answer.id));
    e.status = -1;
    return e;
  }
  SpriteAsset asset;
  asset.width = surface->w;
  asset.height = surface->h;
  SDL_FreeSurface(surface);

  std::error_code ec;
  std::filesystem::create_directories(cacheDir_, ec);
  std::filesystem::path file = cacheDir_ / (assetName(answer.id) + std::string(extensionFor(answer.body)));
  if (!writeFileAtomically(file, answer.body)) {
    diag_.line("Immagine non salvata: " + std::to_string(answer.id));
    e.status = -1;
    return e;
  }
  asset.frames.push_back(file);
  e.name = assetName(answer.id);
  assets_.addSprite(e.name, std::move(asset));
  return e;
}

int FakeRemoteImageLoader::load(const std::string& url) {
  int id = nextId_++;
  requested.push_back(url);
  ImageEvent e{id, 0, assetName(id)};
  if (!isHttpUrl(url) || failing.count(url)) {
    e.status = -1;
    e.name.clear();
  } else if (assets_) {
    SpriteAsset asset;
    asset.width = width;
    asset.height = height;
    assets_->addSprite(e.name, std::move(asset));
  }
  due_.push_back(std::move(e));
  return id;
}

std::vector<ImageEvent> FakeRemoteImageLoader::poll() {
  std::vector<ImageEvent> out;
  out.swap(due_);
  return out;
}
