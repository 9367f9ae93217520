#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "body/obj_dieta_tastierino_numerico.h"
#include "core/app_object.h"
#include "core/screen_table.h"
#include "core/stores.h"
#include "harness.h"
#include "platform/secure_map_file.h"
#include "tracking_diet/obj_main_track_calorie.h"
#include "tracking_diet/obj_main_track_peso.h"
#include "tracking_diet/obj_menu_range.h"

inline constexpr const char* kKgFile = "QuorvatTraPesoInKg_01.dat";
inline constexpr const char* kLbFile = "QuorvatTraPesoInLb_01.dat";
inline constexpr const char* kCaloFile = "QuorvatTraCalo_01.dat";
inline constexpr const char* kProfileFile = "QuorvatMeta_01.dat";
// The tint of a pressed button, of the cards' rules and icons.
inline constexpr Color kArgento{192, 192, 192};

// A screen that opens another from its first frame's step, as a tap or a transition does: the
// target is then built in the middle of a frame, which counts as its first.
inline constexpr ScreenId kLaunchRoom = 930;
class ChartLauncher final : public AppObject {
 public:
  static constexpr const char* kName = "ChartLauncher";
  ScreenId* target = nullptr;
  void step() override {
    if (*target >= 0) runtime().gotoRoom(*target);
    *target = -1;
  }
};

// A save folder prepared before the app starts (a history of many days), removed afterwards.
struct SaveFolder {
  std::filesystem::path path;
  explicit SaveFolder(std::string_view tag) {
    path = std::filesystem::temp_directory_path() /
           ("vivakor-charts-" + std::string(tag) + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~SaveFolder() { std::filesystem::remove_all(path); }
  void write(const char* file, const ValueMap& map) const {
    RecordingDiagnostics diag;
    EXPECT_TRUE(secure_map::save(path / file, map, diag));
  }
};

// The app on the shipped data, started, on 26-12-2026 at 09:00 unless told otherwise.
class ChartApp {
 public:
  explicit ChartApp(TestOptions o = {}) {
    o.registerExtra = [this](App& app) {
      app.runtime().registerClass(ChartLauncher::kName, [this] {
        auto l = std::make_unique<ChartLauncher>();
        l->target = &launchTarget_;
        return l;
      });
      app.runtime().registerRoom(RoomInfo{kLaunchRoom, "ROOM_LANCIO_GRAFICI", ChartLauncher::kName, 0, 0, kWhite});
    };
    t = std::make_unique<TestApp>(o);
    t->startUp();
    t->g().StanzaPrecedente = ROOM_MAIN_HOME;
  }

  // Opens `room` from a handler and runs `frames` frames, the first being the one that builds it.
  void open(ScreenId room, int frames) {
    launchTarget_ = room;
    t->rt().gotoRoom(kLaunchRoom);
    t->frames(1);  // the launcher's first frame: its step opens the chart
    framesIn(frames - 1);
  }
  void framesIn(int n) {
    if (n > 0) t->frames(n);
  }
  // Opens a chart and lets its cards lay out.
  void show(ScreenId room) { open(room, 12); }

  OBJ_MAIN_TRACK_PESO* peso() { return only<OBJ_MAIN_TRACK_PESO>(); }
  OBJ_MAIN_TRACK_CALORIE* calorie() { return only<OBJ_MAIN_TRACK_CALORIE>(); }
  RangeMenu* menu() {
    for (Instance* i : t->rt().instances())
      if (auto* m = dynamic_cast<RangeMenu*>(i)) return m;
    return nullptr;
  }
  NumericKeypad* keypad() {
    for (Instance* i : t->rt().instances())
      if (auto* k = dynamic_cast<NumericKeypad*>(i)) return k;
    return nullptr;
  }
  template <class T>
  T* only() {
    auto v = t->rt().instances(T::kName);
    return v.size() == 1 ? static_cast<T*>(v[0]) : nullptr;
  }

  // Taps the centre of a button of the content layer (content coordinates).
  void tapButton(const chart::Button& b) { tapContent((b.left + b.right) / 2, (b.top + b.bottom) / 2); }
  void tapContent(double x, double y) {
    t->tap(static_cast<float>(x), static_cast<float>(y - t->rt().camera().y));
  }
  // Taps a keypad control (screen coordinates), then lets a frame pass.
  void tapKey(const HitRect& k) {
    t->tap(k.left + k.width() / 2, k.top + k.height() / 2);
    t->frames(1);
  }
  void type(std::string_view keys) {
    for (char c : keys) tapKey(c == '.' ? keypad()->layout().point : keypad()->layout().digits[c - '0']);
  }

  // Weight today as a user enters it on the chart: the top edit button, the ripple, the big
  // keypad, the digits and OK; then the restarted chart lays out again.
  void enterWeight(std::string_view typed) {
    ASSERT_NE(peso(), nullptr);
    tapButton(peso()->topEdit());
    t->frames(20);
    ASSERT_NE(keypad(), nullptr) << "the big keypad opens under the ripple";
    type(typed);
    tapKey(keypad()->layout().ok);
    t->frames(10);
  }
  // Moves the harness clock `days` days on, keeping the time of day.
  void nextDays(int days) { t->calendar().set(addDays(t->calendar().now(), days)); }

  ValueMap map(const char* file) {
    return loadMapFile(t->app(), file).value_or(ValueMap{});
  }

  // Texts of the last frame drawn exactly as `text`.
  std::vector<const DrawCall*> textsNamed(std::string_view text) {
    std::vector<const DrawCall*> out;
    for (const DrawCall* c : t->renderer().texts())
      if (c->name == text) out.push_back(c);
    return out;
  }
  std::vector<const DrawCall*> drawn(DrawCall::Kind kind, std::string_view name = {}) {
    std::vector<const DrawCall*> out;
    for (const DrawCall& d : t->renderer().lastFrame())
      if (d.kind == kind && (name.empty() || d.name == name)) out.push_back(&d);
    return out;
  }

  std::unique_ptr<TestApp> t;

 private:
  ScreenId launchTarget_ = -1;
};

inline std::string keyDaysAgo(TestApp& t, int days) { return dayKeyDaysAgo(t.app(), days); }
