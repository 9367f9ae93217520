// The monkey: random taps, drags, back keys and right clicks over the whole app from a new
// install, seeded and repeatable. After every event the stores must load with the types their
// readers take, the frames must all have run, and the app must not sit on a screen whose input
// gates are closed with no dialog or drag to open them again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "kit/list_rows.h"
#include "harness.h"
#include "scratch_dir.h"
#include "store_check.h"

namespace {

constexpr long kShortRun = 20000;
constexpr long kSoakRun = 1000000;
constexpr long kDefaultSeed = 20261226;
// Gates closed this long on one screen, with no dialog and the finger up, is a screen nobody
// can leave by tapping.
constexpr long kStuckFrames = 150;

std::uint64_t monkeySeed() {
  if (const char* s = std::getenv("VIVAKOR_MONKEY_SEED"); s && *s) return std::strtoull(s, nullptr, 10);
  return kDefaultSeed;
}

long monkeyEvents() {
  if (const char* s = std::getenv("VIVAKOR_MONKEY_EVENTS"); s && *s) return std::strtol(s, nullptr, 10);
  if (const char* s = std::getenv("VIVAKOR_SOAK"); s && std::string_view(s) == "1") return kSoakRun;
  return kShortRun;
}

// A dialog or frozen overlay holds the gates on purpose and offers its own way out.
bool dialogOpen(Runtime& rt) {
  for (Instance* i : rt.instances()) {
    if (!i->active()) return true;
    if (i->className().find("DIALOG") != std::string_view::npos) return true;
  }
  return false;
}

class Monkey {
 public:
  Monkey(std::uint64_t seed, std::filesystem::path save) : rng_(seed), save_(std::move(save)), watch_(save_) {
    launch();
  }

  // One random event and the frames after it; returns a failure description or empty.
  std::string step(long n) {
    if (app_->app().ended()) {
      ++relaunches_;
      launch();  // the exit screen ended the run: the user opens the app again
    }
    Runtime& rt = app_->rt();
    const long before = rt.frameCount();
    const int expected = event(desc_);
    const long ran = rt.frameCount() - before;
    if (!app_->app().ended() && ran != expected)
      return "event " + std::to_string(n) + " (" + desc_ + "): " + std::to_string(ran) + " of " +
             std::to_string(expected) + " frames ran";
    reached_[app_->room()]++;
    if (auto problems = watch_.check(); !problems.empty())
      return "event " + std::to_string(n) + " (" + desc_ + "): " + problems.front();
    if (app_->app().ended()) return {};
    // The gate rule, counted in frames of one screen.
    AppGlobals& g = app_->g();
    if (!inputOpen(g) && !dialogOpen(rt) && !rt.touch().held) {
      if (closedRoom_ != app_->room() || closedSince_ < 0) {
        closedRoom_ = app_->room();
        closedSince_ = rt.frameCount();
      } else if (rt.frameCount() - closedSince_ > kStuckFrames) {
        return "event " + std::to_string(n) + " (" + desc_ + "): " + app_->roomName() +
               " keeps its input gates closed (PulsantiAttivi " + std::to_string(g.PulsantiAttivi) +
               ", Disattivato " + std::to_string(g.Disattivato) + ") with no dialog open";
      }
    } else {
      closedSince_ = -1;
    }
    return {};
  }

  const std::map<ScreenId, long>& reached() const { return reached_; }
  int relaunches() const { return relaunches_; }
  TestApp& app() { return *app_; }

 private:
  void launch() {
    app_.reset();
    TestOptions o;
    o.saveDir = save_;
    o.seed = rng_();
    app_ = std::make_unique<TestApp>(o);
    closedSince_ = -1;
  }

  float rx() { return std::uniform_real_distribution<float>(0, 576)(rng_); }
  float ry() { return std::uniform_real_distribution<float>(0, 1024)(rng_); }
  int ri(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // Returns the frames the event runs.
  int event(std::string& desc) {
    const int pause = ri(0, 6);
    const int kind = ri(0, 99);
    int frames = 0;
    char buf[96];
    if (kind < 50) {
      const float x = rx(), y = ry();
      std::snprintf(buf, sizeof buf, "tap %.0f %.0f", x, y);
      app_->tap(x, y);
      frames = 2;
    } else if (kind < 72) {
      // Mostly the vertical flings and drags lists are made for, some sideways.
      const float x1 = rx(), y1 = ry();
      const bool vertical = ri(0, 3) != 0;
      const float x2 = vertical ? x1 + static_cast<float>(ri(-20, 20)) : rx();
      const float y2 = vertical ? y1 + static_cast<float>(ri(-900, 900)) : y1 + static_cast<float>(ri(-30, 30));
      const int n = ri(1, 20);
      std::snprintf(buf, sizeof buf, "drag %.0f %.0f %.0f %.0f %d", x1, y1, x2, y2, n);
      app_->drag(x1, y1, x2, y2, n);
      frames = n + 2;
    } else if (kind < 82) {
      std::snprintf(buf, sizeof buf, "back");
      app_->back();
      frames = 2;
    } else if (kind < 87) {
      const float x = rx(), y = ry();
      std::snprintf(buf, sizeof buf, "rclick %.0f %.0f", x, y);
      app_->rclick(x, y);
      frames = 1;
    } else {
      const int n = ri(10, 90);
      std::snprintf(buf, sizeof buf, "wait %d", n);
      app_->frames(n);
      frames = n;
    }
    desc = buf;
    app_->frames(pause);
    return frames + pause;
  }

  std::mt19937_64 rng_;
  std::filesystem::path save_;
  StoreWatch watch_;
  std::unique_ptr<TestApp> app_;
  std::map<ScreenId, long> reached_;
  std::string desc_;
  int relaunches_ = 0;
  ScreenId closedRoom_ = -1;
  long closedSince_ = -1;
};

TEST(Monkey, RandomInputOverTheWholeAppKeepsItsInvariants) {
  const std::uint64_t seed = monkeySeed();
  const long events = monkeyEvents();
  std::printf("monkey: seed %llu, %ld events (repeat with VIVAKOR_MONKEY_SEED=%llu)\n",
              static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));
  ScratchDir save("monkey");
  Monkey monkey(seed, save.path);
  const std::vector<ScreenId> registered = monkey.app().rt().roomNumbers();

  std::string failure;
  for (long n = 1; n <= events && failure.empty(); ++n) failure = monkey.step(n);
  EXPECT_EQ(failure, "") << "seed " << seed;

  // Coverage: which of the registered screens the run reached, and how often.
  std::string seen, missed;
  for (ScreenId r : registered) {
    const RoomInfo* info = monkey.app().rt().room(r);
    const std::string name = info && !info->name.empty() ? info->name : std::to_string(r);
    auto it = monkey.reached().find(r);
    if (it != monkey.reached().end()) seen += " " + name + "(" + std::to_string(it->second) + ")";
    else missed += " " + name;
  }
  std::printf("monkey: reached %zu of %zu screens, %d relaunches\n  reached:%s\n  not reached:%s\n",
              monkey.reached().size(), registered.size(), monkey.relaunches(), seen.c_str(), missed.c_str());
  EXPECT_GT(monkey.reached().size(), 2u) << "the run never got past the start-up screens";
}

}  // namespace
