#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/instance.h"
#include "platform/diagnostics.h"
#include "platform/renderer.h"

using ScreenId = int;
using InstanceFactory = std::function<std::unique_ptr<Instance>()>;
// Size, origin and frame count of a sprite asset, by name (frames 0 / empty box = unknown).
using SpriteInfoFn = std::function<SpriteBox(std::string_view)>;

// A screen (room): its number, name, the controller placed in it, its size and background.
struct RoomInfo {
  ScreenId number = 0;
  std::string name;
  std::string controller;  // object class name created first when the screen is built
  int width = 0, height = 0;  // 0 = the logical screen's size
  Color background = kBlack;
};

// One frame of input as the backend saw it, in screen-space logical coordinates.
struct InputFrame {
  bool pressed = false, released = false;  // touch 0 went down / came up this frame
  bool down = false;                       // held after this frame's events
  float x = 0, y = 0;                      // finger position (screen-space logical units)
  bool rightReleased = false;
  bool backPressed = false, backReleased = false;
  bool quit = false;  // window closed
};

struct Camera {
  float x = 0, y = 0;
  float width = 576, height = 1024;  // the view, in logical units
  // Whether any of the content rectangle left,top,w,h is in the view: the rows of a long list
  // out of it skip their drawing (and the measuring of their texts).
  bool sees(float left, float top, float w, float h) const {
    return left + w >= x && left <= x + width && top + h >= y && top <= y + height;
  }
};

// Polled touch state for step handlers.
struct TouchState {
  bool pressed = false, held = false, released = false;
  float x = 0, y = 0;          // content coordinates (camera included)
  float guiX = 0, guiY = 0;    // screen-space coordinates
  float rawX = 0, rawY = 0;    // device pixels
  float lastX = 0, lastY = 0;  // last touch point in content coordinates, kept after release and across screens
  bool rightReleased = false;
  bool backPressed = false, backReleased = false, backHeld = false;
  // The touch is no tap any more: it moved beyond the slop, or the screen changed under it.
  // Its release still shows here, but release handlers get touchCancel() instead.
  bool ended = false;
};

// The screen runtime: rooms, instances, events, timers, camera and input dispatch.
class Runtime {
 public:

  explicit Runtime(Diagnostics& diag);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // ---- registries ----
  void registerRoom(RoomInfo info);
  void registerClass(std::string name, InstanceFactory factory);
  template <class T>
  void registerClass(std::string name) {
    registerClass(std::move(name), [] { return std::make_unique<T>(); });
  }
  // Registers each class under its own kName.
  template <class... T>
  void registerClasses() {
    (registerClass<T>(T::kName), ...);
  }
  const RoomInfo* room(ScreenId number) const;
  const RoomInfo* roomByName(std::string_view name) const;
  std::optional<ScreenId> roomNumber(std::string_view name) const;
  bool classExists(std::string_view name) const;
  std::vector<ScreenId> roomNumbers() const;

  // Opaque pointer to the app that owns this runtime (AppObject reads it back).
  void setUserData(void* p) { user_ = p; }
  void* userData() const { return user_; }

  // ---- instances ----
  // Creates and runs create() synchronously; the caller sets fields afterwards.
  template <class T>
  T* create(float x = 0, float y = 0, int depth = 0) {
    auto p = std::make_unique<T>();
    T* raw = p.get();
    adopt(std::move(p), classNameOf<T>(), x, y, depth);
    return raw;
  }
  // By registered class name; unknown names create nothing and say so once.
  Instance* createByName(std::string_view name, float x = 0, float y = 0, int depth = 0);
  // Instances alive now, in creation order (optionally of one class).
  std::vector<Instance*> instances(std::string_view className = {}) const;
  template <class T>
  T* find() const {
    for (const auto& i : instances_)
      if (i->alive())
        if (auto* t = dynamic_cast<T*>(i.get())) return t;
    return nullptr;
  }
  int instanceCount(std::string_view className = {}) const;

  // ---- activation ----
  void deactivateAllExcept(const std::vector<Instance*>& keep);
  void activateAll();
  void activateClass(std::string_view className);
  void setActive(Instance* i, bool on);

  // ---- screens ----
  ScreenId currentRoom() const { return current_; }
  const std::string& currentRoomName() const;
  // Deferred to the end of the current event phase; last wins; the current screen = restart.
  // Unknown screens are reported and ignored.
  void gotoRoom(ScreenId number);
  void gotoRoom(std::string_view name);
  void restartRoom();
  // Lasts for the run; the current screen takes it at its next restart, others at their next entry.
  void setRoomSize(ScreenId number, int width, int height);
  // The current screen answers with the size it was built at; others with their stored size.
  int roomWidth(ScreenId number) const;
  int roomHeight(ScreenId number) const;
  int roomWidth() const { return roomWidth(current_); }
  int roomHeight() const { return roomHeight(current_); }
  void setRoomBackground(ScreenId number, Color c);  // takes effect in the next drawn frame
  void setLogicalScreen(float width, float height);  // default size of screens and the camera view
  float logicalWidth() const { return logicalW_; }
  float logicalHeight() const { return logicalH_; }

  // ---- frame ----
  void start(ScreenId first);  // builds the first screen
  // One frame: input state -> timers -> input handlers -> animation clock -> step -> draw -> drawGui.
  void frame(const InputFrame& input, Renderer& renderer);
  long frameCount() const { return frames_; }
  void requestEnd() { endRequested_ = true; }
  bool endRequested() const { return endRequested_; }
  // To every active instance in creation order; a screen change they ask for is applied after.
  void broadcastHttp(const HttpEvent& e);
  void broadcastImage(const ImageEvent& e);
  void setPerformanceOverlay(bool on) { perfOverlay_ = on; }
  bool performanceOverlay() const { return perfOverlay_; }

  // ---- camera and input ----
  Camera& camera() { return camera_; }
  const TouchState& touch() const { return touch_; }
  void setDisplayScale(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }
  // A finger that moves farther than this (logical units) from where it went down is dragging:
  // lifting it presses nothing. 0 = no limit.
  void setTouchSlop(float units) { touchSlop_ = units; }
  float displayScale() const { return pixelsPerUnit_; }
  // Sprite sizes for hit boxes and the animation clock; without it sprites have no box and
  // frame indices do not wrap.
  void setSpriteInfo(SpriteInfoFn fn) { spriteInfo_ = std::move(fn); }
  SpriteBox spriteBox(std::string_view sprite) const;

  Diagnostics& diagnostics() { return diag_; }

 private:
  template <class T>
  static std::string classNameOf() {
    if constexpr (requires { T::kName; }) return std::string(T::kName);
    else return typeid(T).name();
  }
  void adopt(std::unique_ptr<Instance> p, std::string className, float x, float y, int depth);
  // Applies a requested change or restart, and any its build asks for in turn.
  void applyPendingChange();
  void buildRoom(ScreenId number, bool restart);
  void sweep();
  bool receives(const Instance& i) const;  // may take the event of the current phase
  long beginPhase() { return ++phase_; }
  void sizeRoomFromTable(ScreenId number);
  template <class F>
  void dispatch(F&& f);  // one phase: every receiving instance in creation order

  Diagnostics& diag_;
  void* user_ = nullptr;
  std::map<ScreenId, RoomInfo> rooms_;
  std::map<std::string, InstanceFactory, std::less<>> classes_;
  std::unordered_set<std::string> reportedUnknown_;
  std::vector<std::unique_ptr<Instance>> instances_;
  std::vector<Instance*> drawOrder_;  // reused every frame
  int nextId_ = 1;
  ScreenId current_ = -1;
  int currentW_ = 0, currentH_ = 0;  // size the current screen was built at
  std::optional<ScreenId> pendingRoom_;
  bool endRequested_ = false;
  bool perfOverlay_ = false, perfOverlayShown_ = false;
  long frames_ = 0;
  long phase_ = 1;
  long buildFirstFrame_ = 0;  // firstFrame_ given to instances created while a screen is built
  long builds_ = 0;           // screens built so far, restarts included
  long backPressBuild_ = -1;  // builds_ when the back key went down, -1 while it is up
  long touchBuild_ = -1;      // builds_ when touch 0 went down
  bool touchDown_ = false;    // a press was seen and its release not yet
  float touchDownX_ = 0, touchDownY_ = 0;  // where it went down, screen space
  float touchSlop_ = 0;
  bool building_ = false;
  bool inFrame_ = false;
  SpriteInfoFn spriteInfo_;
  std::string noName_;  // currentRoomName() before any screen
  float logicalW_ = 576, logicalH_ = 1024;
  float pixelsPerUnit_ = 1;
  Camera camera_;
  TouchState touch_;
};
