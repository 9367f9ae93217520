#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/network_events.h"
#include "platform/renderer.h"

class Runtime;

// A sprite's hit box at scale 1, relative to the instance position (left/top = minus the
// sprite's origin), and its frame count. Supplied by the app through Runtime::setSpriteInfo.
struct SpriteBox {
  float left = 0, top = 0, width = 0, height = 0;
  int frames = 0;  // 0 = unknown sprite
};

// What an instance is kept through.
enum class Persistence {
  None,     // removed at every screen change or restart
  Restart,  // survives restarts of its own screen, removed at a real change (loaders)
  Always,   // survives changes and restarts until it destroys itself (transitions)
};

// One object on a screen. Events are virtual handlers with empty defaults; the runtime calls
// them in the frame order timers -> input -> step -> draw -> drawGui.
class Instance {
 public:
  static constexpr int kTimers = 12;

  virtual ~Instance() = default;

  // ---- events ----
  virtual void create() {}
  virtual void step() {}
  virtual void draw(Renderer& r);  // default: the sprite, when it has one
  virtual void drawGui(Renderer& r) {}
  virtual void timer(int n) {}
  // Press and release anywhere; x,y in content coordinates (camera included).
  virtual void globalPress(float x, float y) {}
  virtual void globalRelease(float x, float y) {}
  // Press inside the instance's hit box; release inside it, wherever the press was.
  virtual void press(float x, float y) {}
  virtual void release(float x, float y) {}
  // The touch ended without a tap (it became a drag, or the screen changed under it): no release
  // handler runs for it, this one does, so a pressed look can let go.
  virtual void touchCancel() {}
  virtual void rightRelease(float x, float y) {}
  virtual void backPress() {}
  virtual void backRelease() {}
  virtual void roomStart() {}
  virtual void roomEnd() {}
  virtual void httpAnswer(const HttpEvent& e) {}
  virtual void imageLoaded(const ImageEvent& e) {}
  // Runs only when the instance is destroyed with destroy(), not when a screen change removes it.
  virtual void destroyed() {}

  // ---- properties ----
  float x = 0, y = 0;
  int depth = 0;  // lower depth is drawn in front
  bool visible = true;
  Persistence persistence = Persistence::None;
  std::string sprite;      // asset name, "" = none
  float imageIndex = 0;    // current frame
  int imageDirection = 0;  // +1, -1 or 0 (held); moves once a frame before step, wraps
  float xscale = 1, yscale = 1, rotation = 0, alpha = 1;
  Color tint = kWhite;
  // Hit box relative to x,y; when left empty (w or h <= 0) the sprite's box is used.
  float hitLeft = 0, hitTop = 0, hitWidth = 0, hitHeight = 0;

  // ---- helpers ----
  Runtime& runtime() const { return *runtime_; }
  std::string_view className() const { return className_; }
  int id() const { return id_; }
  bool active() const { return active_; }
  bool alive() const { return alive_; }

  // Arms timer n to fire in the timer phase `frames` frames from now; re-arming replaces the
  // count; frames <= 0 disarms it.
  void setTimer(int n, int frames);
  int timerLeft(int n) const;        // frames left, -1 when not armed
  void cancelTimer(int n) { setTimer(n, -1); }
  void destroy();                    // runs destroyed(), removed at once from every later dispatch
  bool contains(float px, float py) const;  // point (content coordinates) inside the hit box

 private:
  friend class Runtime;
  Runtime* runtime_ = nullptr;
  std::string className_;
  int id_ = 0;
  bool active_ = true;
  bool alive_ = true;
  // Timers hold the frame number they are due in (-1 = not armed); while deactivated they are
  // shifted on reactivation by the frames spent asleep, so they stand still.
  std::array<long, kTimers> due_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  long pausedAt_ = 0;     // frame number when deactivated
  long joinedPhase_ = 0;  // dispatch phase in which it was created or reactivated: it misses that one
  long firstFrame_ = 0;   // first frame with input, animation and step (screens built mid-frame wait)
  long clockNow() const;  // the frame number its timers count against
};
