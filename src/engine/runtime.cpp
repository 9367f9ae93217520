#include "engine/runtime.h"

#include <algorithm>
#include <cmath>

namespace {
// A screen whose build keeps asking for another screen would never draw a frame.
constexpr int kMaxChainedChanges = 32;
}  // namespace

Runtime::Runtime(Diagnostics& diag) : diag_(diag) {}
Runtime::~Runtime() = default;

// ---- registries ----

void Runtime::registerRoom(RoomInfo info) {
  ScreenId n = info.number;
  rooms_[n] = std::move(info);
}

void Runtime::registerClass(std::string name, InstanceFactory factory) { classes_[std::move(name)] = std::move(factory); }

const RoomInfo* Runtime::room(ScreenId number) const {
  auto it = rooms_.find(number);
  return it == rooms_.end() ? nullptr : &it->second;
}

const RoomInfo* Runtime::roomByName(std::string_view name) const {
  for (const auto& [n, info] : rooms_)
    if (info.name == name) return &info;
  return nullptr;
}

std::optional<ScreenId> Runtime::roomNumber(std::string_view name) const {
  if (const RoomInfo* r = roomByName(name)) return r->number;
  return std::nullopt;
}

bool Runtime::classExists(std::string_view name) const { return classes_.find(name) != classes_.end(); }

std::vector<ScreenId> Runtime::roomNumbers() const {
  std::vector<ScreenId> out;
  out.reserve(rooms_.size());
  for (const auto& [n, info] : rooms_) out.push_back(n);
  return out;
}

// ---- instances ----

void Runtime::adopt(std::unique_ptr<Instance> p, std::string className, float x, float y, int depth) {
  Instance* i = p.get();
  i->runtime_ = this;
  i->className_ = std::move(className);
  i->id_ = nextId_++;
  i->x = x;
  i->y = y;
  i->depth = depth;
  i->joinedPhase_ = phase_;
  i->firstFrame_ = building_ ? buildFirstFrame_ : 0;
  instances_.push_back(std::move(p));
  i->create();
}

Instance* Runtime::createByName(std::string_view name, float x, float y, int depth) {
  auto it = classes_.find(name);
  if (it == classes_.end()) {
    if (reportedUnknown_.insert(std::string(name)).second) diag_.line("unknown object class " + std::string(name));
    return nullptr;
  }
  std::unique_ptr<Instance> p = it->second();
  if (!p) return nullptr;
  Instance* raw = p.get();
  adopt(std::move(p), it->first, x, y, depth);
  return raw;
}

std::vector<Instance*> Runtime::instances(std::string_view className) const {
  std::vector<Instance*> out;
  for (const auto& i : instances_)
    if (i->alive_ && (className.empty() || i->className_ == className)) out.push_back(i.get());
  return out;
}

int Runtime::instanceCount(std::string_view className) const {
  int n = 0;
  for (const auto& i : instances_)
    if (i->alive_ && (className.empty() || i->className_ == className)) ++n;
  return n;
}

void Runtime::sweep() {
  std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return !i->alive_; });
}

// ---- activation ----

void Runtime::setActive(Instance* i, bool on) {
  if (!i || i->active_ == on) return;
  if (!on) {
    i->pausedAt_ = frames_;
    i->active_ = false;
    return;
  }
  long slept = frames_ - i->pausedAt_;
  for (auto& d : i->due_)
    if (d >= 0) d += slept;
  i->active_ = true;
  // Woken in the middle of a phase, it must not also take the event that woke it.
  i->joinedPhase_ = phase_;
}

void Runtime::deactivateAllExcept(const std::vector<Instance*>& keep) {
  for (const auto& i : instances_)
    if (i->alive_ && std::find(keep.begin(), keep.end(), i.get()) == keep.end()) setActive(i.get(), false);
}

void Runtime::activateAll() {
  for (const auto& i : instances_)
    if (i->alive_) setActive(i.get(), true);
}

void Runtime::activateClass(std::string_view className) {
  for (const auto& i : instances_)
    if (i->alive_ && i->className_ == className) setActive(i.get(), true);
}

// ---- screens ----

const std::string& Runtime::currentRoomName() const {
  const RoomInfo* r = room(current_);
  return r ? r->name : noName_;
}

void Runtime::gotoRoom(ScreenId number) {
  if (!room(number)) {
    diag_.line("no screen numbered " + std::to_string(number));
    return;
  }
  pendingRoom_ = number;
}

void Runtime::gotoRoom(std::string_view name) {
  if (auto n = roomNumber(name)) pendingRoom_ = *n;
  else diag_.line("no screen named " + std::string(name));
}

void Runtime::restartRoom() {
  if (room(current_)) pendingRoom_ = current_;
}

void Runtime::setRoomSize(ScreenId number, int width, int height) {
  auto it = rooms_.find(number);
  if (it == rooms_.end()) return;
  it->second.width = width;
  it->second.height = height;
}

int Runtime::roomWidth(ScreenId number) const {
  if (number == current_ && room(current_)) return currentW_;
  const RoomInfo* r = room(number);
  if (!r) return 0;
  return r->width > 0 ? r->width : static_cast<int>(logicalW_);
}

int Runtime::roomHeight(ScreenId number) const {
  if (number == current_ && room(current_)) return currentH_;
  const RoomInfo* r = room(number);
  if (!r) return 0;
  return r->height > 0 ? r->height : static_cast<int>(logicalH_);
}

void Runtime::setRoomBackground(ScreenId number, Color c) {
  auto it = rooms_.find(number);
  if (it != rooms_.end()) it->second.background = c;
}

void Runtime::setLogicalScreen(float width, float height) {
  logicalW_ = width;
  logicalH_ = height;
  camera_.width = width;
  camera_.height = height;
}

void Runtime::start(ScreenId first) {
  gotoRoom(first);
  applyPendingChange();
}

bool Runtime::receives(const Instance& i) const { return i.alive_ && i.active_ && i.joinedPhase_ != phase_; }

template <class F>
void Runtime::dispatch(F&& f) {
  // By index: handlers may create instances, which append to the list.
  for (std::size_t k = 0; k < instances_.size(); ++k) {
    Instance& i = *instances_[k];
    if (receives(i)) f(i);
  }
}

void Runtime::applyPendingChange() {
  if (!pendingRoom_) return;
  // Whenever it is built, a screen's first frame is the next one to start: a one-frame timer
  // armed while building fires in it before any step.
  buildFirstFrame_ = frames_ + 1;
  int chained = 0;
  while (pendingRoom_) {
    ScreenId target = *pendingRoom_;
    pendingRoom_.reset();
    if (++chained > kMaxChainedChanges) {
      diag_.line("screen changes stopped after " + std::to_string(kMaxChainedChanges) + " in a row, at " +
                 currentRoomName() + "; dropped the change to " + std::to_string(target));
      break;
    }
    buildRoom(target, target == current_);
  }
}

void Runtime::buildRoom(ScreenId number, bool restart) {
  if (room(current_)) {
    beginPhase();
    dispatch([](Instance& i) { i.roomEnd(); });
  }
  for (const auto& i : instances_) {
    bool keep = i->persistence == Persistence::Always || (restart && i->persistence == Persistence::Restart);
    if (!keep) i->alive_ = false;  // no destroyed(): the screen is gone, not the object
  }
  sweep();

  const RoomInfo& info = rooms_.at(number);
  ++builds_;
  current_ = number;
  currentW_ = info.width > 0 ? info.width : static_cast<int>(logicalW_);
  currentH_ = info.height > 0 ? info.height : static_cast<int>(logicalH_);
  camera_ = Camera{0, 0, logicalW_, logicalH_};

  building_ = true;
  beginPhase();
  createByName(info.controller);
  beginPhase();
  dispatch([](Instance& i) { i.roomStart(); });
  building_ = false;
}

// ---- frame ----

void Runtime::frame(const InputFrame& input, Renderer& renderer) {
  // A change asked for between frames (by the app) makes this frame the new screen's first.
  applyPendingChange();
  ++frames_;
  inFrame_ = true;
  if (input.quit) requestEnd();

  // Input state, with the camera as the frame found it.
  bool fingerSeen = input.pressed || input.down || input.released;
  touch_.pressed = input.pressed;
  touch_.released = input.released;
  touch_.held = input.down;
  if (fingerSeen) {
    touch_.guiX = input.x;
    touch_.guiY = input.y;
    touch_.rawX = input.x * pixelsPerUnit_;
    touch_.rawY = input.y * pixelsPerUnit_;
  }
  touch_.x = touch_.guiX + camera_.x;
  touch_.y = touch_.guiY + camera_.y;
  if (fingerSeen) {
    touch_.lastX = touch_.x;
    touch_.lastY = touch_.y;
  }
  // A release whose press was never seen is a touch of its own, where it lifts.
  if (input.pressed || (input.released && !touchDown_)) {
    touchBuild_ = builds_;
    touchDownX_ = input.x;
    touchDownY_ = input.y;
    touch_.ended = false;
  }
  if (input.pressed) touchDown_ = true;
  if (input.released) touchDown_ = false;
  if (fingerSeen && touchSlop_ > 0 && std::hypot(input.x - touchDownX_, input.y - touchDownY_) > touchSlop_)
    touch_.ended = true;
  touch_.rightReleased = input.rightReleased;
  touch_.backPressed = input.backPressed;
  // A back key pressed on a screen that left on the press ends there: its release is not handed
  // to the screen that replaced it.
  const bool backRelease = input.backReleased && (backPressBuild_ < 0 || backPressBuild_ == builds_);
  if (input.backReleased) backPressBuild_ = -1;
  touch_.backReleased = backRelease;
  if (input.backPressed) touch_.backHeld = true;
  if (input.backReleased) touch_.backHeld = false;

  // Timers.
  beginPhase();
  dispatch([this](Instance& i) {
    for (int n = 0; n < Instance::kTimers && i.alive_ && i.active_; ++n) {
      if (i.due_[n] < 0 || i.due_[n] > frames_) continue;
      i.due_[n] = -1;  // before the handler, so it can re-arm
      i.timer(n);
    }
  });
  applyPendingChange();

  // Touch and key handlers. A touch that went down on another screen, or on an earlier build of
  // this one, is no tap here.
  if (fingerSeen && touchBuild_ != builds_) touch_.ended = true;
  beginPhase();
  auto handlers = [this](auto&& f) {
    dispatch([&](Instance& i) {
      if (frames_ >= i.firstFrame_) f(i);
    });
  };
  const float tx = touch_.x, ty = touch_.y;
  if (input.pressed) {
    handlers([&](Instance& i) { i.globalPress(tx, ty); });
    handlers([&](Instance& i) {
      if (i.contains(tx, ty)) i.press(tx, ty);
    });
  }
  if (input.released && !touch_.ended) {
    handlers([&](Instance& i) { i.globalRelease(tx, ty); });
    handlers([&](Instance& i) {
      if (i.contains(tx, ty)) i.release(tx, ty);
    });
  }
  if (input.released && touch_.ended) handlers([](Instance& i) { i.touchCancel(); });
  if (input.rightReleased) {
    const float rx = input.x + camera_.x, ry = input.y + camera_.y;
    handlers([&](Instance& i) { i.rightRelease(rx, ry); });
  }
  if (input.backPressed) {
    backPressBuild_ = builds_;
    handlers([](Instance& i) { i.backPress(); });
  }
  if (backRelease) handlers([](Instance& i) { i.backRelease(); });
  applyPendingChange();

  // Sprite animation clock, then step.
  beginPhase();
  handlers([this](Instance& i) {
    if (i.imageDirection == 0 || i.sprite.empty()) return;
    i.imageIndex += static_cast<float>(i.imageDirection);
    int count = spriteInfo_ ? spriteInfo_(i.sprite).frames : 0;
    if (count > 0) {
      i.imageIndex = std::fmod(i.imageIndex, static_cast<float>(count));
      if (i.imageIndex < 0) i.imageIndex += static_cast<float>(count);
    }
  });
  beginPhase();
  handlers([](Instance& i) { i.step(); });
  applyPendingChange();

  // Drawing: content layer through the camera, then the screen-space layer.
  if (perfOverlay_ != perfOverlayShown_) {
    renderer.setPerformanceOverlay(perfOverlay_);
    perfOverlayShown_ = perfOverlay_;
  }
  const RoomInfo* info = room(current_);
  renderer.beginFrame(info ? info->background : kBlack);
  auto layer = [&](auto&& paint) {
    beginPhase();
    drawOrder_.clear();
    for (const auto& i : instances_)
      if (i->alive_ && i->active_ && i->visible) drawOrder_.push_back(i.get());
    // Higher depth first, so lower depth lands in front; ties in creation order.
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Instance* a, const Instance* b) {
      return a->depth != b->depth ? a->depth > b->depth : a->id_ < b->id_;
    });
    for (Instance* i : drawOrder_)
      if (receives(*i) && i->visible) paint(*i);
  };
  renderer.setOrigin(camera_.x, camera_.y);
  layer([&](Instance& i) { i.draw(renderer); });
  renderer.setOrigin(0, 0);
  layer([&](Instance& i) { i.drawGui(renderer); });
  renderer.endFrame();
  // The picture of this frame is whole: a change asked for while drawing comes after it.
  applyPendingChange();
  sweep();
  inFrame_ = false;
}

void Runtime::broadcastHttp(const HttpEvent& e) {
  beginPhase();
  dispatch([&](Instance& i) { i.httpAnswer(e); });
  if (!inFrame_) applyPendingChange();
}

void Runtime::broadcastImage(const ImageEvent& e) {
  beginPhase();
  dispatch([&](Instance& i) { i.imageLoaded(e); });
  if (!inFrame_) applyPendingChange();
}

SpriteBox Runtime::spriteBox(std::string_view sprite) const {
  if (!spriteInfo_ || sprite.empty()) return SpriteBox{};
  return spriteInfo_(sprite);
}
