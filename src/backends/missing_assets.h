#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/asset_registry.h"
#include "platform/diagnostics.h"

// Tells the diagnostics, once a name, that the app asked for a picture or sound the assets do
// not have. Off until set up, so a renderer or player made without assets reports nothing.
class MissingAssets {
 public:
  void setUp(std::function<bool(std::string_view)> exists, Diagnostics* diag, std::string_view lineStart) {
    exists_ = std::move(exists);
    diag_ = diag;
    lineStart_ = lineStart;
  }
  void setUpPictures(const AssetRegistry& assets, Diagnostics& diag) {
    setUp([&assets](std::string_view n) { return assets.isSprite(n); }, &diag, kNoPictureLine);
  }
  void setUpSounds(const AssetRegistry& assets, Diagnostics& diag) {
    setUp([&assets](std::string_view n) { return assets.isSound(n); }, &diag, kNoSoundLine);
  }
  // False (and reported) when `name` is not an asset.
  bool check(std::string_view name) {
    if (!exists_ || exists_(name)) return true;
    if (diag_ && reported_.insert(std::string(name)).second) diag_->line(std::string(lineStart_) + std::string(name));
    return false;
  }

 private:
  std::function<bool(std::string_view)> exists_;
  Diagnostics* diag_ = nullptr;
  std::string_view lineStart_;
  std::set<std::string, std::less<>> reported_;
};
