/*
 * Turns scripted gestures into app frames. The pointer position and button state persist between
 * calls, and every frame goes through one function that stamps them on the input, so a gesture
 * only sets its own edge flags.
 */
#include "backends/headless/headless_driver.h"

void HeadlessDriver::run(InputFrame in) {
  in.down = down_;
  in.x = x_;
  in.y = y_;
  app_.frame(in);
  ++framesRun_;
}

void HeadlessDriver::frames(int n) {
  // Stops early once the app has ended, so fewer than n frames may run.
  for (int i = 0; i < n && !app_.ended(); ++i) run({});
}

void HeadlessDriver::press(float x, float y) {
  x_ = x;
  y_ = y;
  down_ = true;
  InputFrame in;
  in.pressed = true;
  run(in);
}

void HeadlessDriver::move(float x, float y) {
  x_ = x;
  y_ = y;
  run({});
}

void HeadlessDriver::release(float x, float y) {
  x_ = x;
  y_ = y;
  down_ = false;
  InputFrame in;
  in.released = true;
  run(in);
}

void HeadlessDriver::tap(float x, float y) {
  press(x, y);
  release(x, y);
}

void HeadlessDriver::drag(float x1, float y1, float x2, float y2, int frames) {
  press(x1, y1);
  // At least one move, which also keeps the division below from being by zero.
  if (frames < 1) frames = 1;
  for (int i = 1; i <= frames; ++i) {
    // From 0 to 100 over 4 frames the moves land on 25, 50, 75 and 100; with press and release the
    // drag takes 6 frames.
    float t = static_cast<float>(i) / static_cast<float>(frames);
    move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
  }
  release(x2, y2);
}

void HeadlessDriver::back() {
  InputFrame down;
  down.backPressed = true;
  run(down);
  InputFrame up;
  up.backReleased = true;
  run(up);
}

void HeadlessDriver::rclick(float x, float y) {
  x_ = x;
  y_ = y;
  InputFrame in;
  in.rightReleased = true;
  run(in);
}
