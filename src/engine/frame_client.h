#pragma once
#include "engine/runtime.h"

// What a backend's loop drives: the app, one frame at a time, until it ends.
class FrameClient {
 public:
  virtual ~FrameClient() = default;
  virtual void frame(const InputFrame& input) = 0;
  virtual bool ended() const = 0;
  // The camera, the display scale and the counts the window loop reads.
  virtual Runtime& runtime() = 0;
};
