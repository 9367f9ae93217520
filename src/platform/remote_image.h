#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/network_events.h"
#include "platform/asset_registry.h"
#include "platform/diagnostics.h"
#include "platform/http_client.h"

// A picture's size as its header gives it, read without decoding: PNG, JPEG, GIF (the larger of
// the screen and the first frame) and WebP. Nothing for any other bytes.
struct PictureSize {
  int width = 0, height = 0;
};
std::optional<PictureSize> pictureSize(std::string_view bytes);

// The asset name a loaded picture is registered under.
std::string remoteImageAssetName(int id);

// Pictures from https URLs, size-limited, decoded and registered as image assets.
class RemoteImageLoader {
 public:
  virtual ~RemoteImageLoader() = default;
  // Returns the request id; the ImageEvent names the asset the picture became.
  virtual int load(const std::string& url) = 0;
  virtual std::vector<ImageEvent> poll() = 0;
  virtual std::size_t pending() const = 0;  // pictures asked for and not delivered yet
};

// Downloads with libcurl, checks with SDL_image that the bytes are a picture, keeps the file in
// `cacheDir` and registers it as sprite "REMOTE_IMAGE_<id>". Failures have a negative status.
// A picture is decoded on the frame thread, so one whose header gives no size or a side over
// kMaxSide is refused before decoding: a small file can unpack to gigabytes.
class SdlRemoteImageLoader final : public RemoteImageLoader {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 8 << 20;
  static constexpr int kMaxSide = 4096;
  SdlRemoteImageLoader(Diagnostics& diag, AssetRegistry& assets, std::filesystem::path cacheDir,
                       HttpLimits limits = {10000, 30000, kDefaultMaxBytes, true});
  int load(const std::string& url) override;
  std::vector<ImageEvent> poll() override;
  std::size_t pending() const override { return http_.pending(); }

 private:
  ImageEvent finish(const HttpEvent& answer);
  Diagnostics& diag_;
  AssetRegistry& assets_;
  std::filesystem::path cacheDir_;
  CurlHttpClient http_;
};
