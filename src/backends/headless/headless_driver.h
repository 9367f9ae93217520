#pragma once
#include "engine/frame_client.h"

// Drives an app frame by frame with scripted input, in screen-space logical coordinates
// (as the finger sees the display). Used by the test harness and the tour runner.
class HeadlessDriver {
 public:
  explicit HeadlessDriver(FrameClient& app) : app_(app) {}

  void frames(int n);                // n frames without input (the finger stays as it is)
  void press(float x, float y);      // 1 frame
  void move(float x, float y);       // 1 frame, finger held
  void release(float x, float y);    // 1 frame
  void tap(float x, float y);        // press, 1 frame, release, 1 frame
  void drag(float x1, float y1, float x2, float y2, int frames);  // press, move over `frames`, release
  void back();                       // back key down one frame, up the next
  void rclick(float x, float y);     // right-button release, 1 frame
  long framesRun() const { return framesRun_; }

 private:
  void run(InputFrame in);
  FrameClient& app_;
  bool down_ = false;
  float x_ = 0, y_ = 0;
  long framesRun_ = 0;
};
