// The monkey: random taps, drags, back keys and right clicks over the whole app, seeded and
// repeatable. The run is a series of episodes, each a new launch on desktop, Android or iOS, in
// Italian, Spanish or English, from a new install or from a user's stores (a social session, a
// complete body profile, a program half done), with the desktop social sandbox (friends, an
// inbox of every kind of request) and an articles feed with pictures. A third of the events go
// to episodes that open one registered screen by number first, in turn, so every screen is built
// and played with; the rest to episodes that only tap and drag from the first screen, with a
// curious finger that goes for what it has not tried yet; when they have missed a screen a
// finger can reach, more of them follow, and the run fails if they still miss it. After every event the stores must load with the values their
// readers take, every frame asked for must have run (the app ends only from an exit screen), no
// line may say a class, screen or asset is missing, and the app must not sit on a screen whose
// input gates are closed with no dialog or drag to open them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/app_object.h"
#include "core/screen_table.h"
#include "home/content_rooms.h"
#include "core/stores.h"
#include "kit/fixed_bands.h"
#include "kit/list_rows.h"
#include "kit/transitions.h"
#include "platform/text_file.h"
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
// Home's debug card starts a workout on one tap: a launch leaves the player after this many
// events in it, so the player gets its share of the run and not most of it.
constexpr long kPlayerEventsPerLaunch = 12;

// Screens no sequence of taps, drags and back keys reaches from a launch (why: README, Quality).
const std::set<ScreenId> kNotReachedByTaps = {
    // No path of the app opens these: the older exit page, the debug catalogue, the weekly
    // frequency page, the information page, the fan-gift pages and the legacy fixed diet.
    ROOM_ADS_END, ROOM_ELENCO_ESERCIZI_DEBUG, ROOM_PROGRAMMA_FREQUENZA, ROOM_MAIN_INFO, ROOM_FAN_SIONO,
    ROOM_NO_REGALO, ROOM_SI_REGALO, ROOM_DIETA_SETTIMANA, ROOM_DIETA_GIORNO,
    // Nor these: the leaderboard's loader and board, the terms page and the two privacy pages
    // (the settings' legal rows open web pages).
    ROOM_CONTA_CLASSIFICATI, ROOM_CLASSIFICA_GENERALE, ROOM_SCRIPT_AVVERTENZE, ROOM_PRIVACY, ROOM_PRIVACY_B,
    // The debug counters open after a finger has been held down for the configured hold length
    // (millions of frames), far beyond a launch.
    ROOM_DEBUG_RESETTA,
};

// A finger-only launch that stays this many events on one screen taps everything the screen
// shows, in turn: a screen none of those taps leaves has no way out for a finger.
constexpr long kStuckEvents = 60;
constexpr int kSweepTaps = 200;
// The sound test, a tester's page, is left by the back key only.
const std::set<ScreenId> kLeftByBackKeyOnly = {ROOM_TESTA_SUONI};

// Where the app may end: the exit page's close button or back key, the no-connection page's
// close button, the older exit page.
bool exitScreen(ScreenId r) { return r == ROOM_USCITA || r == ROOM_NESSUNA_CONNESSIONE || r == ROOM_ADS_END; }

bool playerScreen(ScreenId r) { return r >= ROOM_PREPARATI && r <= ROOM_POST_ALLENAMENTO; }

// The articles feed the fake web service answers with: enough articles to scroll, each with a
// picture (the fake loader answers every picture).
std::string articlesFeed() {
  std::string items;
  for (int i = 1; i <= 8; ++i)
    items += std::string(i > 1 ? "," : "") + R"({"titolo":"Monkey article )" + std::to_string(i) +
             R"(","link":"https://blog.example.org/a)" + std::to_string(i) +
             R"(","urlfoto":"https://blog.example.org/p)" + std::to_string(i) + R"(.png"})";
  return R"({"default":[)" + items + "]}";
}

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
    openAt = startedAt = runtime().frameCount();
    if (built) built->insert(runtime().currentRoom());
    if (byTaps) byTaps->insert(runtime().currentRoom());
  }
  std::set<ScreenId>* built = nullptr;
  std::set<ScreenId>* byTaps = nullptr;  // launches that only tap
  // The last frame the input gates were open or a new screen began: a screen whose gates a veil
  // closes at every tap opens them in between, at frames no event ends on.
  void step() override {
    if (inputOpen(g())) openAt = runtime().frameCount();
  }
  long openAt = 0;
  long startedAt = 0;  // the frame the current screen began
};

// One input of the monkey, kept so that a later launch can play the same way to a screen.
struct Input {
  enum Kind { Tap, Drag, Back, RClick, Wait } kind = Wait;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int n = 0, pause = 0;
};

// One launch of the app: where it runs, what its stores hold, and where it starts.
struct Episode {
  PlatformKind platform = PlatformKind::Desktop;
  std::string language = "en";
  bool seasoned = false;   // a social session, a body profile, a program half done, workouts
  int displayHeight = 0;   // phones: 1920, 2340 or 2520 high at 1080 wide (0: the desktop window)
  ScreenId start = -1;     // -1: the app's own first screen
  bool online = true;
  std::string login = "allow";  // what the sandbox's login dialog answers: allow, deny, fail
  std::uint64_t appSeed = 0;
  std::vector<Input> way;  // tap-only: inputs played first, the way an earlier launch reached a screen
};

// Tap-only launches that replay the way to a screen stop keeping ways longer than this.
constexpr std::size_t kLongestWay = 240;
// A curious finger drags a row under the top bar and header, or over the bottom bars, towards
// the middle before it taps it; it gives up a text that this many drags did not bring in.
constexpr float kBandTop = 160, kBandBottom = 160;
constexpr int kSeeks = 10;
// Things are named by where they are drawn, to this many units.
constexpr float kKeyGrid = 8;
// Untried things count as equally far from the tried ones within steps of this.
constexpr float kSpreadStep = 150;
// Things drawn this close above or below a tap that opened a screen are taken as its row.
constexpr float kRowHalf = 30;
// A plate this tall, in screens, or taller is a card or a page, not a row.
constexpr float kRowPlateMost = 0.25f;
// How many learnt steps a curious finger looks ahead for a place with untried things.
constexpr int kNavigateSteps = 6;
// Replays in a row to a place that tapped nothing new there before the place is given up in
// that language, and in a row whose way led elsewhere before the way is forgotten.
constexpr int kStaleReplays = 3;
// Frames a replayed launch waits, at most, for the gates of the screen it reached to open.
constexpr int kSettleFrames = 60;
// Events of a launch that replayed its way.
constexpr long kReplayEvents = 20;
constexpr long kEventsPerNewThing = 3;
// A page glides on after a drag, and a tap while it glides only stops it: a curious finger lets
// it come to rest first.
constexpr int kGlideFrames = 45;
// Frames after a tap or back key in which it may still act (a row acts two frames after the
// finger lifts, some through a transition).
constexpr int kQuietFrames = 12;
// A curious finger looks at a new screen this many frames before it taps: a loader moves on by
// itself once its answer has come.
constexpr int kLookFrames = 40;
// Frames a curious finger waits, at most, for the app to come to rest.
constexpr int kQuietMost = 120;
// Frames a curious tap waits, at most, for the screen change it set off.
constexpr int kTransitionFrames = 60;

class Monkey {
 public:
  Monkey(std::uint64_t seed, std::filesystem::path save, std::vector<ScreenId> screens, long episodeEvents)
      : rng_(seed), save_(std::move(save)), screens_(std::move(screens)), episodeEvents_(episodeEvents) {
    nextEpisode();
  }

  // One random event and the frames after it; returns a failure description or empty.
  std::string step(long n) {
    // A launch that replayed its way is shorter: it came to try what is new there, and goes on a
    // little for each new thing it tries, and while it drags towards one.
    const long events = replayedTo_ >= 0 && chase_.second.empty()
                            ? std::min(episodeEvents_, kReplayEvents + kEventsPerNewThing * newlyTried_)
                            : episodeEvents_;
    // After the planned events a replayed launch ends soon after it has left the place it came to
    // try, so that the next one comes back there for the next untried thing.
    if (app_->app().ended() || ++eventsInEpisode_ > events || playerEvents_ >= kPlayerEventsPerLaunch ||
        (fingerOnly_ && (episode_.start >= 0 || awayEvents_ > kEventsPerNewThing)))
      nextEpisode();
    Runtime& rt = app_->rt();
    const long before = rt.frameCount();
    const ScreenId from = app_->room();
    const long fromPlace = episode_.start < 0 ? place() : 0;
    const int expected = event(desc_);
    const long ran = rt.frameCount() - before;
    framesAsked_ += expected;
    framesRan_ += ran;
    if (app_->app().ended()) {
      // Only a finger or the back key on an exit screen ends the app.
      if (!exitScreen(app_->room()) || (desc_.starts_with("wait") && !endedInQuiet_))
        return where(n) + "the app ended on its own on " + app_->roomName() + " (from " + std::to_string(from) +
               ") after " + std::to_string(ran) + " of " + std::to_string(expected) + " frames";
    } else if (ran != expected) {
      return where(n) + std::to_string(ran) + " of " + std::to_string(expected) + " frames ran";
    }
    if (!opening_.empty()) return where(n) + "the app logged, as the launch opened: " + opening_.front();
    if (auto faults = app_->newFaults(); !faults.empty()) return where(n) + "the app logged: " + faults.front();
    reached_[app_->room()]++;
    ++(episode_.start >= 0 ? numberedEvents_ : fingerEvents_);
    if (playerScreen(app_->room())) {
      ++playerEvents_;
      ++playerEventsTotal_;
    }
    built_.insert(app_->room());  // also when a prompt froze the log as the screen was built
    if (!tapKey_.empty()) {
      // Where a tap on a known thing led: learnt, or forgotten when it led nowhere.
      if (!app_->app().ended() && tapPlace_ == fromPlace) {
        if (place() != tapPlace_) edges_[tapPlace_][tapKey_] = place();
        else edges_[tapPlace_].erase(tapKey_);
      }
      tapKey_.clear();
    }
    if (!rowKeys_.empty()) {
      if (app_->room() != from && rowPlace_ == fromPlace) tried_[rowPlace_].insert(rowKeys_.begin(), rowKeys_.end());
      rowKeys_.clear();
    }
    if (episode_.start < 0 && !app_->app().ended() && !known_.contains(place())) ++found_[fromPlace];
    if (episode_.start < 0 && trail_.size() <= kLongestWay && !app_->app().ended()) {
      // The shortest way to each place in each language, so that replays are quick.
      const long here = spot();
      auto it = ways_.find(here);
      const bool player = playerScreen(app_->room());
      if (it == ways_.end() || (player ? progress() > wayProgress_[here] : trail_.size() < it->second.way.size())) {
        Episode way = episode_;
        way.way = trail_;
        if (player && it != ways_.end()) {
          deeper_.insert(here);  // a replay from here goes on further in the workout
          ++found_[place()];
        }
        ways_.insert_or_assign(here, std::move(way));
        wayProgress_[here] = progress();
        known_.insert(place());
      }
    }
    if (episode_.start < 0) byTaps_.insert(app_->room());
    if (replayedTo_ >= 0) awayEvents_ = place() == replayedTo_ ? 0 : awayEvents_ + 1;
    noteTargets();
    // The debug counters screen may write any number into the counters it shows.
    if (app_->room() == ROOM_DEBUG_RESETTA) watch_->rules.debugCounters = true;
    if (auto problems = watch_->check(); !problems.empty()) return where(n) + problems.front();
    if (app_->app().ended()) return {};
    // The finger alone must be able to leave every screen but the player's (the launch leaves
    // it): a close button lost shows as a finger-only launch that stays on one screen.
    if (app_->room() != stayRoom_) {
      stayRoom_ = app_->room();
      stayEvents_ = 0;
    } else if (episode_.start < 0 && !playerScreen(stayRoom_) && !kLeftByBackKeyOnly.contains(stayRoom_) &&
               ++stayEvents_ > kStuckEvents) {
      // Random taps missed the way out for a while: tap everything the screen shows, in turn.
      if (!sweep()) {
        return where(n) + "no tap on anything " + app_->roomName() + " shows leads off it";
      }
      stayRoom_ = -1;
    }
    // The gate rule, counted in frames of one screen.
    AppGlobals& g = app_->g();
    if (!inputOpen(g) && !dialogOpen(rt) && !rt.touch().held) {
      if (closedRoom_ != app_->room() || closedSince_ < 0) {
        closedRoom_ = app_->room();
        closedSince_ = rt.frameCount();
      } else if (rt.frameCount() - std::max(closedSince_, log_->openAt) > kStuckFrames) {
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
  const std::set<ScreenId>& builtByTaps() const { return byTaps_; }
  long episodes() const { return episodes_; }
  long playerEvents() const { return playerEventsTotal_; }
  long framesAsked() const { return framesAsked_; }
  long framesRan() const { return framesRan_; }
  TestApp& app() { return *app_; }
  // From now on every launch uses the finger alone (a launch that opened a screen by number ends).
  void fingerOnly() { fingerOnly_ = true; }

 private:
  std::string where(long n) const {
    return "event " + std::to_string(n) + " (" + desc_ + ") in episode " + std::to_string(episodes_) + " [" +
           std::string(platformName(episode_.platform)) + ", " + episode_.language + (episode_.online ? "" : ", offline") +
           (episode_.login != "allow" ? ", login " + episode_.login : std::string()) +
           (episode_.displayHeight > 0 ? ", 1080x" + std::to_string(episode_.displayHeight) : std::string()) + (episode_.seasoned ? ", seasoned" : ", new") +
           ", from " + std::to_string(episode_.start) + "]: ";
  }

  // Episodes cycle through the platforms, then the languages, then the two kinds of stores.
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
    // A third of the events go to launches that open a screen by number, the rest to the finger
    // alone.
    if (!screens_.empty() && !fingerOnly_ && 2 * numberedEvents_ <= fingerEvents_) {
      e.start = screens_[static_cast<std::size_t>(nextScreen_++) % screens_.size()];
    } else {
      const long tapOnly = fingerLaunches_++;
      // Three of four go on from a screen an earlier tap-only launch reached, by replaying that
      // launch's inputs: deep screens get reached by taps too.
      if (tapOnly % 4 != 0 && !ways_.empty()) return replay();
      // The fresh ones: one in four offline, one in four meeting a login the network denies or
      // fails (the launches that replay their ways meet the same).
      const long fresh = tapOnly / 4;
      e.online = fresh % 4 != 1;
      if (fresh % 4 == 2) e.login = (fresh / 4) % 2 ? "deny" : "fail";
    }
    e.appSeed = rng_();
    return e;
  }

  // Where a finger is: the screen on a platform (a desktop build lays screens out apart from the
  // phones and alone shows the debug rows; only Android's settings offer to leave the app); a
  // program's calendar, by program (their rows lie at the same places and lead to different days).
  long place() {
    long p = app_->room() * 3L + static_cast<long>(episode_.platform);
    if (app_->room() == ROOM_MAIN_PROGRAMMA)
      p += 1000 * programs_.try_emplace(app_->g().GlobalProgrammaCorrente, static_cast<long>(programs_.size()) + 1).first->second;
    return p;
  }
  // A place in the language of this launch: each language lays texts out apart (their widths
  // differ), so what is left to try at a place is counted, and replayed to, language by language.
  static constexpr long kLanguages = 3;
  long language() const { return episode_.language == "it" ? 0 : episode_.language == "es" ? 1 : 2; }
  long spot() { return place() * kLanguages + language(); }
  // How far a workout has gone: the way kept to a player screen is the one that got furthest in
  // it, so that replays go on from deeper and deeper in the workout.
  long progress() const { return app_->g().GlobalCicloCorrente * 1000L + app_->g().GlobalNumeroEsercizio; }

  // The launch to replay: the way, in its language, to a place that still shows things no finger
  // tapped there, the one whose launches found new places most often, the shortest way first. A
  // place where a few replays in a row tapped nothing new is given up in that language (what is
  // left only shows in passing).
  Episode replay() {
    long best = -1;
    for (const auto& [at, way] : ways_) {
      if (untriedAt(at) == 0 && !deeper_.contains(at)) continue;
      // The place where a tap found a new place most often, then the shortest way.
      auto better = [&] {
        // After the planned events: every place with something left in turn, the one with most
        // left first.
        if (fingerOnly_ && extraUses_[at] != extraUses_[best]) return extraUses_[at] < extraUses_[best];
        if (fingerOnly_ && untriedAt(at) != untriedAt(best)) return untriedAt(at) > untriedAt(best);
        const long room = at / kLanguages, bestRoom = best / kLanguages;
        const long triedHere = static_cast<long>(tried_[room].size()), triedBest = static_cast<long>(tried_[bestRoom].size());
        const long a = (found_[room] + 1) * (triedBest + 2), b = (found_[bestRoom] + 1) * (triedHere + 2);
        if (a != b) return a > b;
        return way.way.size() < ways_.at(best).way.size();
      };
      if (best < 0 || better()) best = at;
    }
    if (best < 0)  // everything shown has been tapped: the way gone on from least often
      for (const auto& [at, way] : ways_)
        if (best < 0 || wayUses_[at] < wayUses_[best]) best = at;
    ++wayUses_[best];
    if (fingerOnly_) ++extraUses_[best];
    replayedSpot_ = best;
    replayedTo_ = best / kLanguages;
    untriedBefore_ = untriedAt(best);
    deeper_.erase(best);
    Episode again = ways_.at(best);
    again.start = -1;
    return again;
  }

  // What a finger can aim at on the last frame: texts inside the screen's width (also above or
  // below it) and pictures, round buttons and small plates on it, each named by its kind and
  // where it is drawn on the page (or on the screen, for the fixed layer): the same in every
  // language, however far the page is scrolled.
  struct Target {
    std::string key;
    std::string id;  // its kind, name and column, the same wherever the page is scrolled
    const DrawCall* call = nullptr;
    float x = 0, y = 0;  // its middle on the screen
    float pageY = 0;     // and down the page (the screen's, for what the fixed layer draws)
  };
  // The last frame's, measured once a frame.
  const std::vector<Target>& targets() {
    const std::pair<long, long> frame{episodes_, app_->rt().frameCount()};
    if (frame == targetsFrame_) return targets_;
    targetsFrame_ = frame;
    targets_.clear();
    const float w = app_->rt().camera().width, h = app_->rt().camera().height, camY = app_->rt().camera().y;
    const long here = place();
    std::map<std::string, std::vector<std::pair<float, float>>> drawn;  // id -> where on the page, on the screen
    for (const DrawCall& c : app_->renderer().lastFrame()) {
      const bool text = c.kind == DrawCall::Kind::Text;
      const bool picture = c.kind == DrawCall::Kind::Sprite || c.kind == DrawCall::Kind::SpriteStretched;
      // Round buttons, and icons drawn as small plates (the menu's bars); not bands and pages.
      const bool shape = c.kind == DrawCall::Kind::Circle ||
                         (c.kind == DrawCall::Kind::Rect && std::fabs(c.x2 - c.x) <= w * 0.4f &&
                          std::fabs(c.y2 - c.y) <= h * 0.2f && std::fabs(c.y2 - c.y) >= 3);
      if (!text && !picture && !shape) continue;
      // An empty text shows nothing to tap.
      if (text && c.name.find_first_not_of(' ') == std::string::npos) continue;
      const char* kind = text ? "T" : picture ? "S" : "R";
      auto [x, y] = centre(c);
      if (x < 0 || x > w) continue;
      const std::string id = kind + c.name + "@" + std::to_string(std::lround(c.x / kKeyGrid));
      drawn[id].emplace_back(c.y, c.screenY);
      if (!text && (y < 0 || y > h)) continue;
      char key[48];
      std::snprintf(key, sizeof key, "%s%.0f,%.0f", kind, std::round(c.x / kKeyGrid), std::round(c.y / kKeyGrid));
      targets_.push_back({key, id, &c, x, y, y + (c.y - c.screenY)});
    }
    // A thing that moves on the page and on the screen while the page scrolls lags behind it
    // (the parallax of a header, a band): named by where it is drawn, it would be a new thing at
    // every scroll. Drawn once in two looks at one place with the page moved between, it is known.
    std::set<std::string>& drifting = drifting_[here];
    if (here == drawnPlace_.first && episodes_ == drawnPlace_.second && camY != drawnCamY_) {
      for (const auto& [id, at] : drawn) {
        auto before = drawn_.find(id);
        if (at.size() != 1 || before == drawn_.end() || before->second.size() != 1) continue;
        if (std::fabs(at[0].first - before->second[0].first) > 1 &&
            std::fabs(at[0].second - before->second[0].second) > 1 && drifting.insert(id).second)
          std::erase_if(seen_[here], [&](const auto& seen) { return seen.second.id == id; });
      }
    }
    drawn_ = std::move(drawn);
    drawnPlace_ = {here, episodes_};
    drawnCamY_ = camY;
    std::erase_if(targets_, [&](const Target& t) { return drifting.contains(t.id); });
    return targets_;
  }

  // Notes what the current screen shows, once its gates are open.
  void noteTargets() {
    if (episode_.start >= 0 || !inputOpen(app_->g()) || dialogOpen(app_->rt())) return;
    std::map<std::string, Seen>& seen = seen_[place()];
    for (const Target& t : targets()) {
      Seen& s = seen.try_emplace(t.key, Seen{t.id}).first->second;
      s.languages |= 1u << language();
    }
  }

  // What a place showed in one language that no finger has tapped there.
  std::size_t untriedAt(long at) {
    const long room = at / kLanguages;
    const unsigned in = 1u << (at % kLanguages);
    std::size_t n = 0;
    const std::set<std::string>& tried = tried_[room];
    for (const auto& [k, s] : seen_[room]) n += (s.languages & in) && !tried.contains(k);
    return n;
  }

  // A curious finger: a tap on something this screen shows that no finger has tapped here yet,
  // the ones on the screen first; one above or below it (or under the fixed bands) is dragged
  // towards the middle, and tapped once it shows. False when the screen has nothing untried.
  bool curious(Input& in) {
    quiet();
    if (!inputOpen(app_->g()) || dialogOpen(app_->rt())) return false;
    const long room = place();
    std::set<std::string>& tried = tried_[room];
    const float h = app_->rt().camera().height;
    const std::vector<Target>& all = targets();
    const ContentBand clear = clearOfBands();
    // The untried things farthest down or up the page from anything here whose tap opened a
    // screen, so that tries spread over a long page (its foot first, once a row at its top has
    // opened one); among equals, those on the screen and off the fixed bands, which need no drag.
    // Measured in each column apart: a list's rows line up in theirs, and a plate at its foot in
    // another does not hide the last rows.
    auto column = [](const Target& t) { return std::lround(t.call->x / kKeyGrid); };
    std::map<long, std::vector<float>> triedYs;
    for (const Target& t : all)
      if (edges_[room].contains(t.key)) triedYs[column(t)].push_back(t.pageY);
    if (triedYs.empty())  // no tap here has opened a screen yet: spread from what was tried
      for (const Target& t : all)
        if (tried.contains(t.key)) triedYs[column(t)].push_back(t.pageY);
    // A column with nothing tried yet (a row's figures beside its tapped label) is measured from
    // what was tried in any column.
    std::vector<float> anyColumn;
    for (const auto& [c, ys] : triedYs) anyColumn.insert(anyColumn.end(), ys.begin(), ys.end());
    std::vector<const Target*> shown, beyond;
    float farthest = -1;
    for (const Target& t : all) {
      if (tried.contains(t.key)) continue;
      float d = 1e9f;  // nothing tried here yet: all alike
      auto own = triedYs.find(column(t));
      for (float ty : own != triedYs.end() ? own->second : anyColumn) d = std::min(d, std::fabs(t.pageY - ty));
      d = std::floor(d / kSpreadStep);
      if (d < farthest) continue;
      if (d > farthest) {
        farthest = d;
        shown.clear();
        beyond.clear();
      }
      const float y = t.y;
      (clear.contains(y) ? shown : beyond).push_back(&t);
    }
    // After the planned events what is left lies mostly far down long pages: no preference then.
    if (fingerOnly_) shown.insert(shown.end(), beyond.begin(), beyond.end());
    const std::vector<const Target*>& pool = shown.empty() ? beyond : shown;
    if (pool.empty()) return navigate(in, all);
    const Target* pick = pool[static_cast<std::size_t>(ri(0, static_cast<int>(pool.size()) - 1))];
    // A text being dragged towards stays the aim until it shows.
    for (const Target& t : all)
      if (chase_ == std::pair{room, t.key} && !tried.contains(t.key)) pick = &t;
    const Target& t = *pick;
    const float x = t.x, y = t.y;
    const bool onScreen = clear.contains(y);
    // A text seen from afar more than a few times is given up: the page does not bring it in.
    const bool givenUp = !onScreen && t.call->kind == DrawCall::Kind::Text && ++seeks_[{room, t.key}] > kSeeks;
    if (onScreen || t.call->kind != DrawCall::Kind::Text || givenUp) {
      chase_ = {};
      noteTried(tried.insert(t.key).second);
      if (givenUp && (y < 0 || y > h)) return false;
      noteRow(all, x, y);
      tapAt(in, t.key, x, y);
      return true;
    }
    dragTowards(in, *t.call);
    soughtKey_ = t.key;
    chase_ = {room, t.key};
    return true;
  }

  void noteTried(bool isNew) {
    newlyTried_ += isNew;
    triedThere_ += isNew && place() == replayedTo_;
  }

  // Where on the screen a row is clear of the fixed bands (the screen's own, and the usual top bar
  // and bottom bar), with room for its height: a row under a band does not take a tap.
  ContentBand clearOfBands() {
    const ScrollingBand band = scrollingBand(app_->app());
    const float h = app_->rt().camera().height;
    return {std::max(kBandTop, band.top + kRowHalf), std::min(h - kBandBottom, band.bottom - kRowHalf)};
  }

  // Where a tap leads is learnt only from an app at rest: a page that glides on after a drag takes
  // the tap to stop it, and a row tapped a moment ago acts a few frames later, as if the next tap
  // had opened its screen. Lets frames pass, as part of the event, while the last input may still
  // act.
  void quiet() {
    Input wait;
    const Camera& cam = app_->rt().camera();
    // A fling glides on for a while: after a drag the page must also have stood still a frame.
    bool still = !lastInputWasDrag_;
    auto busy = [&] {
      const long since = app_->rt().frameCount() - lastInputAt_;
      return since < (lastInputWasDrag_ ? kGlideFrames : kQuietFrames) || !still || screenChangePending(app_->rt()) ||
             app_->rt().frameCount() - log_->startedAt < kLookFrames;
    };
    for (; wait.n < kQuietMost && !app_->app().ended() && busy(); ++wait.n) {
      const float y = cam.y;
      app_->frames(1);
      still = cam.y == y;
    }
    if (wait.n == 0) return;
    quietFrames_ += wait.n;
    endedInQuiet_ = app_->app().ended();
    trail_.push_back(wait);
  }

  // A tap on a thing of this place, noted so that where it leads is learnt; a pause long enough
  // for the screen it opens to come.
  void tapAt(Input& in, const std::string& key, float x, float y) {
    in.kind = Input::Tap;
    in.x1 = x;
    in.y1 = y;
    in.pause = std::max(in.pause, kQuietFrames);
    tapKey_ = key;
    tapPlace_ = place();
  }

  // Nothing untried here: a tap on what led, last time, one step nearer to a place that still
  // has untried things (the nearest by the steps learnt). False when no such way is known.
  bool navigate(Input& in, const std::vector<Target>& all) {
    const long here = place();
    std::map<long, std::string> firstStep;  // place reached -> the key tapped here to go there
    std::vector<long> frontier = {here};
    firstStep[here] = "";
    for (int depth = 0; depth < kNavigateSteps && !frontier.empty(); ++depth) {
      std::vector<long> next;
      for (long p : frontier)
        for (const auto& [key, to] : edges_[p]) {
          if (firstStep.contains(to)) continue;
          firstStep[to] = p == here ? key : firstStep[p];
          if (untriedAt(to * kLanguages + language()) > 0) {
            for (const Target& t : all)
              if (t.key == firstStep[to]) {
                const float x = t.x, y = t.y;
                if (t.call->kind == DrawCall::Kind::Text && !clearOfBands().contains(y) &&
                    ++seeks_[{here, t.key}] <= kSeeks) {
                  dragTowards(in, *t.call);
                  return true;
                }
                tapAt(in, t.key, x, y);
                return true;
              }
            edges_[here].erase(firstStep[to]);  // no longer drawn here
            return false;
          }
          next.push_back(to);
        }
      frontier = std::move(next);
    }
    return false;
  }

  // A tap that opens a screen opens it from the whole row: the things drawn beside it, or on the
  // smallest plate under the tap (a list's row, with its label, picture and figures), count as
  // tried too, once the screen has changed.
  void noteRow(const std::vector<Target>& all, float x, float y) {
    rowKeys_.clear();
    rowPlace_ = place();
    const float h = app_->rt().camera().height;
    float top = y, bottom = y, left = x, right = x, smallest = 1e18f;
    for (const DrawCall& c : app_->renderer().lastFrame()) {
      if (c.kind != DrawCall::Kind::Rect) continue;
      const float l = std::min(c.screenX, c.screenX + c.x2 - c.x), r = std::max(c.screenX, c.screenX + c.x2 - c.x);
      const float t = std::min(c.screenY, c.screenY + c.y2 - c.y), b = std::max(c.screenY, c.screenY + c.y2 - c.y);
      if (x < l || x > r || y < t || y > b || b - t < 2 * kRowHalf || b - t > h * kRowPlateMost) continue;
      if ((r - l) * (b - t) < smallest) {
        smallest = (r - l) * (b - t);
        top = t;
        bottom = b;
        left = l;
        right = r;
      }
    }
    for (const Target& t : all)
      if ((std::fabs(t.y - y) < kRowHalf || (t.y >= top && t.y <= bottom && t.x >= left && t.x <= right)) &&
          !covered(t))
        rowKeys_.push_back(t.key);
  }

  // A thing a plate drawn after it hides where its middle is (a row gone under a fixed band):
  // not part of the row a tap on the band opened something from.
  bool covered(const Target& t) {
    const std::vector<DrawCall>& calls = app_->renderer().lastFrame();
    for (auto c = calls.begin() + (t.call - calls.data()) + 1; c != calls.end(); ++c) {
      if (c->kind != DrawCall::Kind::Rect || c->outline || c->alpha < 1) continue;
      const float l = std::min(c->screenX, c->screenX + c->x2 - c->x), r = std::max(c->screenX, c->screenX + c->x2 - c->x);
      const float top = std::min(c->screenY, c->screenY + c->y2 - c->y), b = std::max(c->screenY, c->screenY + c->y2 - c->y);
      if (t.x >= l && t.x <= r && t.y >= top && t.y <= b) return true;
    }
    return false;
  }

  // A drag that brings a text towards the middle.
  void dragTowards(Input& in, const DrawCall& c) {
    const float w = app_->rt().camera().width, h = app_->rt().camera().height;
    // Both ends inside the content, off the fixed bands, where a drag scrolls the page.
    const float dy = std::clamp(centre(c).second - h / 2, -h * 0.3f, h * 0.3f);
    in.kind = Input::Drag;
    in.x1 = in.x2 = w / 2;
    in.y1 = h / 2 + dy;
    in.y2 = h / 2 - dy;
    // Slow when it is near, so the page does not fling past it; a fling when it is screens away.
    in.n = std::fabs(centre(c).second - h / 2) > 2 * h ? 3 : 20;
    in.pause = kGlideFrames;
    sought_ = c.name;
  }

  TestOptions options() {
    TestOptions o;
    o.saveDir = save_;
    o.seed = episode_.appSeed;
    o.platform = episode_.platform;
    o.language = episode_.language;
    o.online = episode_.online;
    // The desktop social sandbox instead of the silent fake: friends, an inbox, leaderboards.
    o.replaceServices = [this](AppServices& s) {
      auto sandbox = std::make_unique<SandboxSocialNetworkClient>(save_ / "social.json", *s.diag);
      sandbox_ = sandbox.get();
      s.social = std::move(sandbox);
    };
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
    ASSERT_TRUE(s.close());
    ASSERT_TRUE(saveMapFile(a, g.NomeFileMetabo,
                ValueMap{{"Genere", "Donna"}, {"LivelloEsercizi", "Esercizio_Moderato"}, {"PesoInKg", 64.0}, {"PesoInLb", 141.0},
                         {"AltezzaInCm", 168.0}, {"AltezzaFT", 5.0}, {"AltezzaIN", 6.0}, {"EtaInAnni", 34.0},
                         {"TipoDieta", "NormoCalorica"}, {"CalorieTarget", 2100.0}}));
    ValueMap kg, lb, cal;
    for (int d = 0; d < 14; ++d) {
      kg[dayKeyDaysAgo(a, d)] = 64.0 + 0.2 * d;
      lb[dayKeyDaysAgo(a, d)] = 141.0 + 0.4 * d;
      if (d % 2 == 0) cal[dayKeyDaysAgo(a, d)] = 180.0 + 10 * d;
    }
    ASSERT_TRUE(saveMapFile(a, g.NomeFileTrackPesoInKg, kg));
    ASSERT_TRUE(saveMapFile(a, g.NomeFileTrackPesoInLb, lb));
    ASSERT_TRUE(saveMapFile(a, g.NomeFileTrackCalorie, cal));
  }

  void nextEpisode() {
    if (replayedTo_ >= 0 && !arrived_) {
      // A way that no longer leads there (it went through something that differs launch to
      // launch) is forgotten after a few tries, and the next finger-only launch there keeps its own.
      if (++lost_[replayedSpot_] >= kStaleReplays) {
        ways_.erase(replayedSpot_);
        lost_.erase(replayedSpot_);
      }
    } else if (replayedTo_ >= 0) {
      lost_.erase(replayedSpot_);
      // Given up in this language: what is left only showed in passing. (On a long page more
      // comes into view than a launch taps: what it tapped there counts.)
      if (triedThere_ > 0 || untriedAt(replayedSpot_) < untriedBefore_) stale_[replayedSpot_] = 0;
      else if (++stale_[replayedSpot_] >= kStaleReplays)
        for (const auto& [k, s] : seen_[replayedTo_])
          if (s.languages & (1u << (replayedSpot_ % kLanguages))) tried_[replayedTo_].insert(k);
    }
    replayedTo_ = replayedSpot_ = -1;
    arrived_ = false;
    app_.reset();
    sought_.clear();
    std::error_code ec;
    std::filesystem::remove_all(save_, ec);
    std::filesystem::create_directories(save_);
    episode_ = plan(episodes_++);
    if (episode_.seasoned) seedStores();
    if (episode_.login != "allow") {
      nlohmann::json sandbox = SandboxSocialNetworkClient::sampleState();
      sandbox["login"] = episode_.login;
      ASSERT_TRUE(writeFileAtomically(save_ / "social.json", sandbox.dump()));
    }
    app_ = std::make_unique<TestApp>(options());
    lastInputAt_ = -kGlideFrames;
    app_->fakes().http->script("articolo_app_uno_titolo.php", kHttpFinished, 200, articlesFeed());
    watch_ = std::make_unique<StoreWatch>(save_);
    auto* log = app_->rt().create<BuiltLog>();
    log_ = log;
    log->built = &built_;
    if (episode_.start < 0) {
      log->byTaps = &byTaps_;
      byTaps_.insert(app_->room());  // built before the log was there
    }
    app_->startUp();
    if (episode_.seasoned && sandbox_) {
      app_->g().Auth = 1;  // the session the login driver would have opened
      sandbox_->login({});
      app_->frames(SandboxSocialNetworkClient::kLoginDelayFrames + 1);
    }
    if (episode_.start >= 0 && !app_->app().ended()) {
      app_->rt().gotoRoom(episode_.start);
      app_->frames(1);
      built_.insert(app_->room());
    }
    opening_ = app_->newFaults();  // of the start-up and the screen opened by number
    trail_.clear();
    for (const Input& in : episode_.way) {
      if (app_->app().ended()) break;
      std::string ignored;
      apply(in, ignored);
      trail_.push_back(in);
    }
    if (!episode_.way.empty() && !app_->app().ended()) {
      // Let the screen reached settle (a transition, a loader) before the first curious tap.
      Input settle;
      while (settle.n < kSettleFrames && !inputOpen(app_->g()) && !app_->app().ended()) {
        app_->frames(1);
        ++settle.n;
      }
      if (settle.n > 0) trail_.push_back(settle);
      curiousNext_ = true;
    }
    // A launch from the first screen has no way to lose.
    arrived_ = episode_.way.empty() || place() == replayedTo_;
    app_->newFaults();  // the earlier launch was checked on the same way
    eventsInEpisode_ = 0;
    awayEvents_ = 0;
    newlyTried_ = triedThere_ = 0;
    chase_ = {};
    playerEvents_ = 0;
    closedSince_ = -1;
    stayRoom_ = -1;
  }

  float rx() { return std::uniform_real_distribution<float>(0, static_cast<float>(app_->g().Larghezza))(rng_); }
  float ry() { return std::uniform_real_distribution<float>(0, 1024)(rng_); }
  int ri(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // Taps the middle of each text, picture and plate the last frame shows on the screen, the
  // frame looked at anew after every tap (a tap may close a keypad or open a menu), until the
  // screen changes; false when none changes it.
  bool sweep() {
    const ScreenId room = app_->room();
    const float w = app_->rt().camera().width, h = app_->rt().camera().height;
    std::set<std::string> done;
    for (int taps = 0; taps < kSweepTaps; ++taps) {
      bool found = false;
      Input tap;
      // Plates and icons drawn as shapes (the menu's bars) count too.
      for (const DrawCall& c : app_->renderer().lastFrame()) {
        if (c.kind == DrawCall::Kind::Line) continue;
        auto [x, y] = centre(c);
        if (x < 0 || y < 0 || x > w || y > h) continue;
        char at[32];
        std::snprintf(at, sizeof at, "%d %.0f %.0f ", static_cast<int>(c.kind), x, y);
        if (!done.insert(at + c.name).second) continue;
        tap.x1 = x;
        tap.y1 = y;
        found = true;
        break;
      }
      if (!found) return false;
      tap.kind = Input::Tap;
      tap.pause = 10;
      std::string ignored;
      apply(tap, ignored);
      trail_.push_back(tap);
      if (app_->app().ended() || app_->room() != room) return true;
    }
    return false;
  }

  // The middle of a drawn text, picture or rectangle, on the screen.
  std::pair<float, float> centre(const DrawCall& c) {
    float x = c.screenX, y = c.screenY;
    if (c.kind == DrawCall::Kind::Rect) return {x + (c.x2 - c.x) / 2, y + (c.y2 - c.y) / 2};
    if (c.kind == DrawCall::Kind::Text) {
      TextStyle style = c.style;
      const float tw = app_->renderer().textWidth(c.name, style), th = app_->renderer().textHeight(c.name, style);
      x += c.style.halign == HAlign::Left ? tw / 2 : c.style.halign == HAlign::Right ? -tw / 2 : 0;
      y += c.style.valign == VAlign::Top ? th / 2 : c.style.valign == VAlign::Bottom ? -th / 2 : 0;
    }
    return {x, y};
  }

  // A point on a text or picture of the last frame, inside the screen (unchanged when none).
  // A finger-only launch that picks a text drawn above or below the screen drags the page to
  // bring it towards the middle instead, and taps that text next when it shows: rows far down
  // a long list (the settings' rows, a program's days) get their taps too.
  void aim(Input& in) {
    const auto& calls = app_->renderer().lastFrame();
    const float w = app_->rt().camera().width, h = app_->rt().camera().height;
    for (int tries = 0; tries < 8 && !calls.empty(); ++tries) {
      const DrawCall& c = calls[static_cast<std::size_t>(ri(0, static_cast<int>(calls.size()) - 1))];
      if (c.kind != DrawCall::Kind::Text && c.kind != DrawCall::Kind::Sprite) continue;
      if (c.screenX < 0 || c.screenX > w) continue;
      if (c.screenY < 0 || c.screenY > h) {
        if (episode_.start >= 0 || c.kind != DrawCall::Kind::Text) continue;
        dragTowards(in, c);
        return;
      }
      in.x1 = c.screenX + static_cast<float>(ri(-8, 8));
      in.y1 = c.screenY + static_cast<float>(ri(-8, 8));
      return;
    }
  }

  // After a drag towards a text: a tap on it when it now shows on the screen.
  bool tapSought(Input& in) {
    const std::string name = std::exchange(sought_, {});
    const std::string key = std::exchange(soughtKey_, {});
    quiet();
    // A prompt that came up meanwhile holds the screen: the text waits for a later try.
    if (!inputOpen(app_->g()) || dialogOpen(app_->rt())) return false;
    const float w = app_->rt().camera().width, h = app_->rt().camera().height;
    const ContentBand clear = clearOfBands();
    for (const DrawCall& c : app_->renderer().lastFrame()) {
      if (c.kind != DrawCall::Kind::Text || c.name != name) continue;
      auto [x, y] = centre(c);
      if (x < 0 || y < 0 || x > w || y > h) continue;
      // An untried thing still under a fixed band waits for the next drag.
      if (!key.empty() && !clear.contains(y)) continue;
      in.kind = Input::Tap;
      in.x1 = x;
      in.y1 = y;
      if (!key.empty()) {
        noteTried(tried_[place()].insert(key).second);
        noteRow(targets(), x, y);
        tapAt(in, key, x, y);
      }
      return true;
    }
    return false;
  }

  // The next random input.
  Input randomInput() {
    Input in;
    in.pause = ri(0, 6);
    if (!sought_.empty() && tapSought(in)) return in;
    // A launch that replayed its way taps what it has not tried where it arrived, until it leaves.
    if (curiousNext_ && place() == replayedTo_ && curious(in)) return in;
    curiousNext_ = false;
    // Tap-only launches use the finger alone: taps, drags and pauses, no back key.
    const int kind = episode_.start < 0 ? (ri(0, 19) < 19 ? ri(0, 71) : 99) : ri(0, 99);
    if (kind < 50) {
      in.kind = Input::Tap;
      in.x1 = rx();
      in.y1 = ry();
      // Half the taps land on something the last frame drew, as a user taps what they see;
      // three in four of a finger-only launch's, on something not yet tapped on that screen
      // when there is one.
      const bool fingerOnly = episode_.start < 0;
      if (ri(0, 3) < (fingerOnly ? 3 : 2) && !(fingerOnly && curious(in))) aim(in);
    } else if (kind < 72) {
      // Mostly the vertical flings and drags lists are made for, some sideways.
      in.kind = Input::Drag;
      in.x1 = rx();
      in.y1 = ry();
      const bool vertical = ri(0, 3) != 0;
      in.x2 = vertical ? in.x1 + static_cast<float>(ri(-20, 20)) : rx();
      in.y2 = vertical ? in.y1 + static_cast<float>(ri(-900, 900)) : in.y1 + static_cast<float>(ri(-30, 30));
      in.n = ri(1, 20);
    } else if (kind < 82) {
      in.kind = Input::Back;
    } else if (kind < 87) {
      in.kind = Input::RClick;
      in.x1 = rx();
      in.y1 = ry();
    } else {
      in.kind = Input::Wait;
      in.n = ri(10, 90);
    }
    return in;
  }

  // Plays one input and its pause; returns the frames it asks for.
  int apply(const Input& in, std::string& desc) {
    char buf[96];
    int frames = 0;
    switch (in.kind) {
      case Input::Tap:
        std::snprintf(buf, sizeof buf, "tap %.0f %.0f", in.x1, in.y1);
        app_->tap(in.x1, in.y1);
        frames = 2;
        break;
      case Input::Drag:
        std::snprintf(buf, sizeof buf, "drag %.0f %.0f %.0f %.0f %d", in.x1, in.y1, in.x2, in.y2, in.n);
        app_->drag(in.x1, in.y1, in.x2, in.y2, in.n);
        frames = in.n + 2;
        break;
      case Input::Back:
        std::snprintf(buf, sizeof buf, "back");
        app_->back();
        frames = 2;
        break;
      case Input::RClick:
        std::snprintf(buf, sizeof buf, "rclick %.0f %.0f", in.x1, in.y1);
        app_->rclick(in.x1, in.y1);
        frames = 1;
        break;
      case Input::Wait:
        std::snprintf(buf, sizeof buf, "wait %d", in.n);
        app_->frames(in.n);
        frames = in.n;
        break;
    }
    desc = buf;
    if (in.kind != Input::Wait) {
      lastInputAt_ = app_->rt().frameCount();
      lastInputWasDrag_ = in.kind == Input::Drag;
    }
    app_->frames(in.pause);
    return frames + in.pause;
  }

  // A random input, noted in the trail of a tap-only launch.
  int event(std::string& desc) {
    quietFrames_ = 0;
    endedInQuiet_ = false;
    Input in = randomInput();
    int frames = quietFrames_ + apply(in, desc);
    // A tap on a known thing that set off a transition (a ripple takes longer than the pause)
    // waits for the screen it opens, so that where it led is learnt.
    if (in.kind == Input::Tap && !tapKey_.empty()) {
      int waited = 0;
      for (; waited < kTransitionFrames && screenChangePending(app_->rt()) && !app_->app().ended(); ++waited)
        app_->frames(1);
      in.pause += waited;
      frames += waited;
    }
    if (episode_.start < 0) trail_.push_back(in);
    return frames;
  }

  std::mt19937_64 rng_;
  std::filesystem::path save_;
  std::vector<ScreenId> screens_;
  long episodeEvents_;
  std::unique_ptr<StoreWatch> watch_;
  std::unique_ptr<TestApp> app_;
  SandboxSocialNetworkClient* sandbox_ = nullptr;
  std::map<ScreenId, long> reached_;
  std::set<ScreenId> built_, byTaps_;
  std::vector<std::string> opening_;
  std::vector<Input> trail_;           // the inputs of this launch so far (tap-only launches)
  // By place and language (`spot()`): the shortest way a tap-only launch took there, and how often
  // launches went on from there.
  std::map<long, Episode> ways_;
  std::map<long, long> wayUses_;
  std::map<long, long> extraUses_;  // replays after the planned events
  std::set<long> known_;  // places with a way, in any language
  std::map<std::string, long> programs_;  // a number for each program met, in turn
  std::map<long, long> found_;  // places first reached by a finger from there
  std::map<long, long> wayProgress_;  // how far in a workout the way to a player screen got
  std::set<long> deeper_;  // player places whose way got further since the last replay there
  // What finger-only launches saw at each place, and what a curious finger tapped there.
  struct Seen {
    std::string id;
    unsigned languages = 0;  // a bit for each language it showed in
  };
  std::map<long, std::map<std::string, Seen>> seen_;
  std::map<long, std::set<std::string>> tried_;
  std::map<long, std::set<std::string>> drifting_;  // ids of things that lag behind the scroll
  std::map<std::string, std::vector<std::pair<float, float>>> drawn_;  // the last look's, by id
  std::pair<long, long> drawnPlace_{-1, -1};  // where and in which launch
  float drawnCamY_ = 0;
  std::map<std::pair<long, std::string>, int> seeks_;  // drags towards a text from afar
  std::map<long, int> stale_;  // by spot: replays in a row that tried nothing new there
  long replayedTo_ = -1;       // the place this launch's replay went to
  long replayedSpot_ = -1;     // and in which language
  bool arrived_ = false;       // the replayed way led there
  std::map<long, int> lost_;   // by spot: replays in a row whose way led elsewhere
  long newlyTried_ = 0;        // things this launch tapped that no finger had tried where they were
  long triedThere_ = 0;        // of them, at the place its replay went to
  std::size_t untriedBefore_ = 0;
  bool curiousNext_ = false;
  long lastInputAt_ = 0;  // the frame the last tap, drag, back key or right click ended
  bool lastInputWasDrag_ = false;
  int quietFrames_ = 0;   // frames this event let pass before its input
  bool endedInQuiet_ = false;  // and the app ended in them (a close button tapped just before)
  std::vector<Target> targets_;
  std::pair<long, long> targetsFrame_{-1, -1};
  std::vector<std::string> rowKeys_;  // the row of the last curious tap
  std::map<long, std::map<std::string, long>> edges_;  // where a tap on a thing of a place led
  std::string tapKey_;  // the thing the last tap aimed at, and where
  long tapPlace_ = -1;
  long rowPlace_ = -1;
  std::string soughtKey_;
  std::pair<long, std::string> chase_;  // the text being dragged towards, and where  // the untried thing the last drag brought towards the middle
  long playerEvents_ = 0, playerEventsTotal_ = 0, framesAsked_ = 0, framesRan_ = 0;
  std::string desc_;
  std::string sought_;  // a text the last drag brought towards the middle, tapped next
  Episode episode_;
  long episodes_ = 0, eventsInEpisode_ = 0, nextScreen_ = 0;
  long numberedEvents_ = 0, fingerEvents_ = 0, fingerLaunches_ = 0;
  BuiltLog* log_ = nullptr;
  ScreenId closedRoom_ = -1;
  long closedSince_ = -1;
  ScreenId stayRoom_ = -1;
  long stayEvents_ = 0;
  long awayEvents_ = 0;  // events of a replayed launch since it left the place it came to
  bool fingerOnly_ = false;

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
  // least once in a run (they have a third of the events).
  const long perEpisode = std::clamp(events / (3 * static_cast<long>(registered.size()) + 3), 20L, 200L);
  std::printf("monkey: seed %llu, %ld events, %ld a launch (repeat with VIVAKOR_MONKEY_SEED=%llu)\n",
              static_cast<unsigned long long>(seed), events, perEpisode, static_cast<unsigned long long>(seed));
  Monkey monkey(seed, save.path, registered, perEpisode);

  std::string failure;
  for (long n = 1; n <= events && failure.empty(); ++n) failure = monkey.step(n);
  // The screens a finger can reach that the finger-only launches have not reached.
  auto notByFinger = [&] {
    std::vector<ScreenId> left;
    for (ScreenId r : registered)
      if (!kNotReachedByTaps.contains(r) && !monkey.builtByTaps().contains(r)) left.push_back(r);
    return left;
  };
  // Some missed by the finger alone: more finger-only launches, each as checked as the others,
  // until it has reached them all or as many events again have gone.
  const long extraBound = events;
  long extra = 0;
  std::string missedInPlan;
  for (ScreenId r : notByFinger()) missedInPlan.append(" ").append(std::to_string(r));
  if (failure.empty() && !notByFinger().empty()) {
    monkey.fingerOnly();
    for (; extra < extraBound && failure.empty() && !notByFinger().empty(); ++extra)
      failure = monkey.step(events + extra + 1);
  }
  EXPECT_EQ(failure, "") << "seed " << seed;

  auto name = [&](ScreenId r) {
    const RoomInfo* info = monkey.app().rt().room(r);
    return info && !info->name.empty() ? info->name : std::to_string(r);
  };
  // Coverage: every registered screen must have been built; how often each was current.
  std::string seen, missed;
  for (ScreenId r : registered) {
    auto it = monkey.reached().find(r);
    if (monkey.built().count(r) == 0) missed.append(" ").append(name(r));
    else seen.append(" ").append(name(r)).append("(").append(std::to_string(it == monkey.reached().end() ? 0 : it->second)).append(")");
  }
  // The finger-only launches: every screen a finger can reach they must have reached.
  std::string notByTaps;
  for (ScreenId r : notByFinger()) notByTaps.append(" ").append(name(r));
  const auto reachable = static_cast<std::size_t>(
      std::count_if(registered.begin(), registered.end(), [](ScreenId r) { return !kNotReachedByTaps.contains(r); }));
  std::printf("monkey: built %zu of %zu screens in %ld launches; the finger alone reached %zu of the %zu it can "
              "reach, %ld events after the %ld planned; %ld of %ld frames ran; %ld%% of the events in the player\n"
              "  built (events on it):%s\n  not built:%s\n  not reached by the finger alone:%s (after the planned:%s)\n",
              monkey.built().size(), registered.size(), monkey.episodes(), reachable - notByFinger().size(), reachable,
              extra, events, monkey.framesRan(), monkey.framesAsked(),
              monkey.playerEvents() * 100 / std::max(1L, events + extra), seen.c_str(), missed.c_str(),
              notByTaps.c_str(), missedInPlan.c_str());
  if (failure.empty()) {
    EXPECT_EQ(missed, "") << "screens the run never built";
    EXPECT_EQ(notByTaps, "") << "seed " << seed << ": screens a finger can reach that the finger-only launches "
                             << "never reached in " << events + extra << " events";
  }
}

}  // namespace
