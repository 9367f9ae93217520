#pragma once
#include <string>
#include <vector>

#include "engine/instance.h"  // ImageEvent

// Pictures from http/https URLs, size-limited, decoded and registered as image assets.
class RemoteImageLoader {
 public:
  virtual ~RemoteImageLoader() = default;
  // Returns the request id; the ImageEvent names the asset the picture became.
  virtual int load(const std::string& url) = 0;
  virtual std::vector<ImageEvent> poll() = 0;
};
