// The monkey: random taps, drags, back keys and right clicks over the whole app, seeded and
// repeatable. The run is a series of episodes, each a new launch on desktop, Android or iOS, in
// Italian, Spanish or English, from a new install or from a user's stores (a social session, a
// complete body profile, a program half done); most episodes open one registered screen by
// number first, in turn, so every screen is built and played with. After every event the stores
// must load with the types their readers take, the frames must all have run, and the app must not
// sit on a screen whose input gates are closed with no dialog or drag to open them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/app_object.h"
#include "core/stores.h"
#include "kit/list_rows.h"
#include "services/program_progress.h"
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
    // In-screen dialogs, the keypads and the charts' range menus hold the gates while open.
    for (std::string_view kind : {"DIALOG", "TASTIERINO", "MENU_RANGE"})
      if (i->className().find(kind) != std::string_view::npos) return true;
  }
  return false;
}

// Lives through every screen change and notes each screen built, even one that moves on in its
// own create handler and so never shows a frame.
class BuiltLog final : public AppObject {
 public:
  static constexpr const char* kName = "MonkeyBuiltLog";
  void create() override { persistence = Persistence::Always; }
  void roomStart() override {
    if (built) built->insert(runtime().currentRoom());
  }
  std::set<ScreenId>* built = nullptr;
};

// One launch of the app: where it runs, what its stores hold, and where it starts.
struct Episode {
  PlatformKind platform = PlatformKind::Desktop;
  std::string language = "en";
  bool seasoned = false;   // a social session, a body profile, a program half done, workouts
  int displayHeight = 0;   // phones: 1920, 2340 or 2520 high at 1080 wide (0: the desktop window)
  ScreenId start = -1;     // -1: the app's own first screen
};

class Monkey {
 public:
  Monkey(std::uint64_t seed, std::filesystem::path save, std::vector<ScreenId> screens, long episodeEvents)
      : rng_(seed), save_(std::move(save)), screens_(std::move(screens)), episodeEvents_(episodeEvents) {
    nextEpisode();
  }

  // One random event and the frames after it; returns a failure description or empty.
  std::string step(long n) {
    if (app_->app().ended() || ++eventsInEpisode_ > episodeEvents_) nextEpisode();
    Runtime& rt = app_->rt();
    const long before = rt.frameCount();
    const int expected = event(desc_);
    const long ran = rt.frameCount() - before;
    if (!app_->app().ended() && ran != expected)
      return where(n) + std::to_string(ran) + " of " + std::to_string(expected) + " frames ran";
    reached_[app_->room()]++;
    built_.insert(app_->room());  // also when a prompt froze the log as the screen was built
    if (auto problems = watch_->check(); !problems.empty()) return where(n) + problems.front();
    if (app_->app().ended()) return {};
    // The gate rule, counted in frames of one screen.
    AppGlobals& g = app_->g();
    if (!inputOpen(g) && !dialogOpen(rt) && !rt.touch().held) {
      if (closedRoom_ != app_->room() || closedSince_ < 0) {
        closedRoom_ = app_->room();
        closedSince_ = rt.frameCount();
      } else if (rt.frameCount() - closedSince_ > kStuckFrames) {
        return where(n) + app_->roomName() + " keeps its input gates closed (PulsantiAttivi " +
               std::to_string(g.PulsantiAttivi) + ", Disattivato " + std::to_string(g.Disattivato) +
               ") with no dialog open";
      }
    } else {
      closedSince_ = -1;
    }
    return {};
  }

  const std::map<ScreenId, long>& reached() const { return reached_; }
  const std::set<ScreenId>& built() const { return built_; }
  long episodes() const { return episodes_; }
  TestApp& app() { return *app_; }

 private:
  std::string where(long n) const {
    return "event " + std::to_string(n) + " (" + desc_ + ") in episode " + std::to_string(episodes_) + " [" +
           std::string(platformName(episode_.platform)) + ", " + episode_.language +
           (episode_.displayHeight > 0 ? ", 1080x" + std::to_string(episode_.displayHeight) : std::string()) + (episode_.seasoned ? ", seasoned" : ", new") +
           ", from " + std::to_string(episode_.start) + "]: ";
  }

  // Episodes cycle through the platforms, then the languages, then the two kinds of stores;
  // three of four open the next screen of the list.
  Episode plan(long i) {
    Episode e;
    static constexpr PlatformKind kPlatforms[] = {PlatformKind::Desktop, PlatformKind::Android, PlatformKind::Ios};
    static constexpr const char* kLanguages[] = {"it", "es", "en"};
    e.platform = kPlatforms[i % 3];
    e.language = kLanguages[(i / 3) % 3];
    e.seasoned = (i / 9) % 2 == 1;
    // A tall phone's logical screen is narrower than the content column and the side menu.
    static constexpr int kPhoneHeights[] = {1920, 2340, 2520};
    if (e.platform != PlatformKind::Desktop) e.displayHeight = kPhoneHeights[(i / 18) % 3];
    if (i % 4 != 0 && !screens_.empty()) e.start = screens_[static_cast<std::size_t>(nextScreen_++) % screens_.size()];
    return e;
  }

  TestOptions options() {
    TestOptions o;
    o.saveDir = save_;
    o.seed = rng_();
    o.platform = episode_.platform;
    o.language = episode_.language;
    if (episode_.displayHeight > 0) {
      o.displayWidth = 1080;
      o.displayHeight = episode_.displayHeight;
    }
    return o;
  }

  // A user who has been here before: past the welcome, logged in to the social network, with a
  // complete body profile, a calorie target, two weeks of weights and calories, and the
  // four-week program at day 6.
  void seedStores() {
    TestApp first(options());
    first.startUp();
    App& a = first.app();
    AppGlobals& g = first.g();
    SettingsFile s(a);
    const std::string_view base = SettingsFile::kInfoBase;
    s.writeNumber(base, "Benvenuto", 2);
    s.writeText(base, "FACEBOOK_id", "10203040506070");
    s.writeText(base, "FACEBOOK_email", "monkey@example.com");
    s.writeText(base, "FACEBOOK_name", "Monkey");
    s.writeNumber(base, "DatiUserLocal", 1);
    s.writeNumber(base, "NumeroAllenamenti", 12);
    s.writeNumber(base, "RaccoltaPunti", 12);
    s.writeNumber(base, "PrimoSocialFit", 0);
    s.writeText(base, "QualeUnita", "KgCm");
    s.writeNumber(progress_keys::kSezioneGiorno, progress_keys::giorno("P75"), 6);
    s.writeNumber(progress_keys::kSezioneContatori, progress_keys::contatore("P75"), 5);
    s.close();
    saveMapFile(a, g.NomeFileMetabo,
                ValueMap{{"Genere", "Donna"}, {"LivelloEsercizi", "Esercizio_Moderato"}, {"PesoInKg", 64.0}, {"PesoInLb", 141.0},
                         {"AltezzaInCm", 168.0}, {"AltezzaFT", 5.0}, {"AltezzaIN", 6.0}, {"EtaInAnni", 34.0},
                         {"TipoDieta", "NormoCalorica"}, {"CalorieTarget", 2100.0}});
    ValueMap kg, lb, cal;
    for (int d = 0; d < 14; ++d) {
      kg[dayKeyDaysAgo(a, d)] = 64.0 + 0.2 * d;
      lb[dayKeyDaysAgo(a, d)] = 141.0 + 0.4 * d;
      if (d % 2 == 0) cal[dayKeyDaysAgo(a, d)] = 180.0 + 10 * d;
    }
    saveMapFile(a, g.NomeFileTrackPesoInKg, kg);
    saveMapFile(a, g.NomeFileTrackPesoInLb, lb);
    saveMapFile(a, g.NomeFileTrackCalorie, cal);
  }

  void nextEpisode() {
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(save_, ec);
    std::filesystem::create_directories(save_);
    episode_ = plan(episodes_++);
    if (episode_.seasoned) seedStores();
    app_ = std::make_unique<TestApp>(options());
    watch_ = std::make_unique<StoreWatch>(save_);
    app_->rt().create<BuiltLog>()->built = &built_;
    app_->startUp();
    if (episode_.seasoned) {
      app_->g().Auth = 1;  // the session the login driver would have opened
      if (app_->fakes().social) app_->fakes().social->statusNow = "AUTHORISED";
    }
    if (episode_.start >= 0 && !app_->app().ended()) {
      app_->rt().gotoRoom(episode_.start);
      app_->frames(1);
      built_.insert(app_->room());
    }
    eventsInEpisode_ = 0;
    closedSince_ = -1;
  }

  float rx() { return std::uniform_real_distribution<float>(0, static_cast<float>(app_->g().Larghezza))(rng_); }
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
  std::vector<ScreenId> screens_;
  long episodeEvents_;
  std::unique_ptr<StoreWatch> watch_;
  std::unique_ptr<TestApp> app_;
  std::map<ScreenId, long> reached_;
  std::set<ScreenId> built_;
  std::string desc_;
  Episode episode_;
  long episodes_ = 0, eventsInEpisode_ = 0, nextScreen_ = 0;
  ScreenId closedRoom_ = -1;
  long closedSince_ = -1;
};

TEST(Monkey, RandomInputOverTheWholeAppKeepsItsInvariants) {
  const std::uint64_t seed = monkeySeed();
  const long events = monkeyEvents();
  ScratchDir save("monkey");
  std::vector<ScreenId> registered;
  {
    TestApp probe;
    registered = probe.rt().roomNumbers();
  }
  // Long enough to play with a screen, short enough that the openings cover every screen at
  // least once in a run (three of four episodes open one).
  const long perEpisode = std::clamp(events * 3 / (4 * static_cast<long>(registered.size()) + 4), 20L, 200L);
  std::printf("monkey: seed %llu, %ld events, %ld a launch (repeat with VIVAKOR_MONKEY_SEED=%llu)\n",
              static_cast<unsigned long long>(seed), events, perEpisode, static_cast<unsigned long long>(seed));
  Monkey monkey(seed, save.path, registered, perEpisode);

  std::string failure;
  for (long n = 1; n <= events && failure.empty(); ++n) failure = monkey.step(n);
  EXPECT_EQ(failure, "") << "seed " << seed;

  // Coverage: every registered screen must have been built; how often each was current.
  std::string seen, missed;
  for (ScreenId r : registered) {
    const RoomInfo* info = monkey.app().rt().room(r);
    const std::string name = info && !info->name.empty() ? info->name : std::to_string(r);
    auto it = monkey.reached().find(r);
    if (monkey.built().count(r) == 0) missed += " " + name;
    else seen += " " + name + "(" + std::to_string(it == monkey.reached().end() ? 0 : it->second) + ")";
  }
  std::printf("monkey: built %zu of %zu screens in %ld launches\n  built (events on it):%s\n  not built:%s\n",
              monkey.built().size(), registered.size(), monkey.episodes(), seen.c_str(), missed.c_str());
  if (failure.empty()) EXPECT_EQ(missed, "") << "screens the run never built";
}

}  // namespace
