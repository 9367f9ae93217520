// The monkey: random taps, drags, back keys and right clicks over the whole app, seeded and
// repeatable. The run is a series of episodes, each a new launch on desktop, Android or iOS, in
// Italian, Spanish or English, from a new install or from a user's stores (a social session, a
// complete body profile, a program half done), with the desktop social sandbox (friends, an
// inbox of every kind of request) and an articles feed with pictures. Half the episodes open one
// registered screen by number first, in turn, so every screen is built and played with; the
// other half only tap, drag and press back from the first screen, and between them must reach
// every screen a user reaches that way. After every event the stores must load with the values
// their readers take, every frame asked for must have run (the app ends only from an exit
// screen), no line may say a class, screen or asset is missing, and the app must not sit on a
// screen whose input gates are closed with no dialog or drag to open them again.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "kit/list_rows.h"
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
    if (built) built->insert(runtime().currentRoom());
    if (byTaps) byTaps->insert(runtime().currentRoom());
  }
  std::set<ScreenId>* built = nullptr;
  std::set<ScreenId>* byTaps = nullptr;  // launches that only tap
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

class Monkey {
 public:
  Monkey(std::uint64_t seed, std::filesystem::path save, std::vector<ScreenId> screens, long episodeEvents)
      : rng_(seed), save_(std::move(save)), screens_(std::move(screens)), episodeEvents_(episodeEvents) {
    nextEpisode();
  }

  // One random event and the frames after it; returns a failure description or empty.
  std::string step(long n) {
    if (app_->app().ended() || ++eventsInEpisode_ > episodeEvents_ || playerEvents_ >= kPlayerEventsPerLaunch)
      nextEpisode();
    Runtime& rt = app_->rt();
    const long before = rt.frameCount();
    const ScreenId from = app_->room();
    const int expected = event(desc_);
    const long ran = rt.frameCount() - before;
    framesAsked_ += expected;
    framesRan_ += ran;
    if (app_->app().ended()) {
      // Only a finger or the back key on an exit screen ends the app.
      if (!exitScreen(app_->room()) || desc_.starts_with("wait"))
        return where(n) + "the app ended on its own on " + app_->roomName() + " (from " + std::to_string(from) +
               ") after " + std::to_string(ran) + " of " + std::to_string(expected) + " frames";
    } else if (ran != expected) {
      return where(n) + std::to_string(ran) + " of " + std::to_string(expected) + " frames ran";
    }
    if (!opening_.empty()) return where(n) + "the app logged, as the launch opened: " + opening_.front();
    if (auto faults = app_->newFaults(); !faults.empty()) return where(n) + "the app logged: " + faults.front();
    reached_[app_->room()]++;
    if (playerScreen(app_->room())) {
      ++playerEvents_;
      ++playerEventsTotal_;
    }
    built_.insert(app_->room());  // also when a prompt froze the log as the screen was built
    if (episode_.start < 0 && !ways_.contains(app_->room()) && trail_.size() <= kLongestWay && !app_->app().ended()) {
      Episode way = episode_;
      way.way = trail_;
      ways_.emplace(app_->room(), std::move(way));
    }
    if (episode_.start < 0) byTaps_.insert(app_->room());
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
      if (!sweep()) return where(n) + "no tap on anything " + app_->roomName() + " shows leads off it";
      stayRoom_ = -1;
    }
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
  const std::set<ScreenId>& builtByTaps() const { return byTaps_; }
  long episodes() const { return episodes_; }
  long playerEvents() const { return playerEventsTotal_; }
  long framesAsked() const { return framesAsked_; }
  long framesRan() const { return framesRan_; }
  TestApp& app() { return *app_; }

 private:
  std::string where(long n) const {
    return "event " + std::to_string(n) + " (" + desc_ + ") in episode " + std::to_string(episodes_) + " [" +
           std::string(platformName(episode_.platform)) + ", " + episode_.language + (episode_.online ? "" : ", offline") +
           (episode_.login != "allow" ? ", login " + episode_.login : std::string()) +
           (episode_.displayHeight > 0 ? ", 1080x" + std::to_string(episode_.displayHeight) : std::string()) + (episode_.seasoned ? ", seasoned" : ", new") +
           ", from " + std::to_string(episode_.start) + "]: ";
  }

  // Episodes cycle through the platforms, then the languages, then the two kinds of stores;
  // every other one opens the next screen of the list, the rest only tap. One tap-only launch in
  // eight is offline, and one in eight meets a login the network denies or fails.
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
    if (i % 2 != 0 && !screens_.empty()) {
      e.start = screens_[static_cast<std::size_t>(nextScreen_++) % screens_.size()];
    } else {
      const long tapOnly = i / 2;
      e.online = tapOnly % 8 != 3;
      if (tapOnly % 8 == 5) e.login = (tapOnly / 8) % 2 ? "deny" : "fail";
      // Three of four go on from a screen an earlier tap-only launch reached, the one gone on
      // from least often, by replaying that launch's inputs: deep screens get reached by taps too.
      if (tapOnly % 4 != 0 && !ways_.empty()) {
        ScreenId best = -1;
        for (const auto& [room, way] : ways_)
          if (best < 0 || wayUses_[room] < wayUses_[best]) best = room;
        ++wayUses_[best];
        const Episode* chosen = &ways_.at(best);
        Episode again = *chosen;
        again.start = -1;
        return again;
      }
    }
    e.appSeed = rng_();
    return e;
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
    app_->fakes().http->script("articolo_app_uno_titolo.php", kHttpFinished, 200, articlesFeed());
    watch_ = std::make_unique<StoreWatch>(save_);
    auto* log = app_->rt().create<BuiltLog>();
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
    app_->newFaults();  // the earlier launch was checked on the same way
    eventsInEpisode_ = 0;
    playerEvents_ = 0;
    closedSince_ = -1;
    stayRoom_ = -1;
  }

  float rx() { return std::uniform_real_distribution<float>(0, static_cast<float>(app_->g().Larghezza))(rng_); }
  float ry() { return std::uniform_real_distribution<float>(0, 1024)(rng_); }
  int ri(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // Taps the middle of each text and picture the last frame shows on the screen, until the
  // screen changes; false when none changes it.
  bool sweep() {
    const ScreenId room = app_->room();
    std::vector<std::pair<float, float>> points;
    const float w = app_->rt().camera().width, h = app_->rt().camera().height;
    // Plates and icons drawn as shapes (the menu's bars) count too.
    for (const DrawCall& c : app_->renderer().lastFrame()) {
      if (c.kind == DrawCall::Kind::Line) continue;
      auto [x, y] = centre(c);
      if (x >= 0 && y >= 0 && x <= w && y <= h) points.emplace_back(x, y);
    }
    for (auto [x, y] : points) {
      Input tap;
      tap.kind = Input::Tap;
      tap.x1 = x;
      tap.y1 = y;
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
        // A slow drag, so the page does not fling past it.
        const float dy = std::clamp(c.screenY - h / 2, -h * 0.4f, h * 0.4f);
        in.kind = Input::Drag;
        in.x1 = in.x2 = w / 2;
        in.y1 = h / 2 + dy;
        in.y2 = h / 2 - dy;
        in.n = 20;
        sought_ = c.name;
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
    const float w = app_->rt().camera().width, h = app_->rt().camera().height;
    for (const DrawCall& c : app_->renderer().lastFrame()) {
      if (c.kind != DrawCall::Kind::Text || c.name != name) continue;
      auto [x, y] = centre(c);
      if (x < 0 || y < 0 || x > w || y > h) continue;
      in.kind = Input::Tap;
      in.x1 = x;
      in.y1 = y;
      return true;
    }
    return false;
  }

  // The next random input.
  Input randomInput() {
    Input in;
    in.pause = ri(0, 6);
    if (!sought_.empty() && tapSought(in)) return in;
    // Tap-only launches use the finger alone: taps, drags and pauses, no back key.
    const int kind = episode_.start < 0 ? (ri(0, 19) < 19 ? ri(0, 71) : 99) : ri(0, 99);
    if (kind < 50) {
      in.kind = Input::Tap;
      in.x1 = rx();
      in.y1 = ry();
      // Half the taps land on something the last frame drew, as a user taps what they see.
      if (ri(0, 1) == 0) aim(in);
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
    app_->frames(in.pause);
    return frames + in.pause;
  }

  // A random input, noted in the trail of a tap-only launch.
  int event(std::string& desc) {
    const Input in = randomInput();
    if (episode_.start < 0) trail_.push_back(in);
    return apply(in, desc);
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
  std::map<ScreenId, Episode> ways_;   // how a tap-only launch first reached each screen
  std::map<ScreenId, long> wayUses_;   // launches that went on from there
  long playerEvents_ = 0, playerEventsTotal_ = 0, framesAsked_ = 0, framesRan_ = 0;
  std::string desc_;
  std::string sought_;  // a text the last drag brought towards the middle, tapped next
  Episode episode_;
  long episodes_ = 0, eventsInEpisode_ = 0, nextScreen_ = 0;
  ScreenId closedRoom_ = -1;
  long closedSince_ = -1;
  ScreenId stayRoom_ = -1;
  long stayEvents_ = 0;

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
  // least once in a run (every other episode opens one).
  const long perEpisode = std::clamp(events / (2 * static_cast<long>(registered.size()) + 2), 20L, 200L);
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
  std::string notByTaps;
  for (ScreenId r : registered)
    if (!monkey.builtByTaps().contains(r) && !kNotReachedByTaps.contains(r)) {
      const RoomInfo* info = monkey.app().rt().room(r);
      notByTaps += " " + (info && !info->name.empty() ? info->name : std::to_string(r));
    }
  std::printf("monkey: built %zu of %zu screens in %ld launches, %zu by taps alone; %ld of %ld frames ran; "
              "%ld%% of the events in the player\n  built (events on it):%s\n  not built:%s\n  not reached by taps:%s\n",
              monkey.built().size(), registered.size(), monkey.episodes(), monkey.builtByTaps().size(),
              monkey.framesRan(), monkey.framesAsked(), monkey.playerEvents() * 100 / std::max(1L, events), seen.c_str(),
              missed.c_str(), notByTaps.c_str());
  if (failure.empty()) {
    EXPECT_EQ(missed, "") << "screens the run never built";
  }
}

}  // namespace
