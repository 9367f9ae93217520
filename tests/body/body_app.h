#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "services/body_services.h"
#include "core/screen_table.h"
#include "harness.h"
#include "platform/secure_map_file.h"

inline constexpr const char* kProfileFile = "QuorvatMeta_01.dat";
inline constexpr const char* kKgFile = "QuorvatTraPesoInKg_01.dat";
inline constexpr const char* kLbFile = "QuorvatTraPesoInLb_01.dat";
inline constexpr const char* kToday = "26-12-2026";

// One body file as it is on disk (empty when it cannot be loaded).
inline ValueMap savedMap(TestApp& t, const char* name) {
  RecordingDiagnostics diag;
  auto m = secure_map::load(t.saveDir() / name, diag);
  return m ? *m : ValueMap{};
}

// The three body files' bytes, to show that nothing was written.
inline std::string bodyBytes(TestApp& t) {
  std::string all;
  for (const char* f : {kProfileFile, kKgFile, kLbFile}) {
    std::ifstream in(t.saveDir() / f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    all += s.str() + "|";
  }
  return all;
}

// Taps the centre of a rectangle given in screen space.
template <class R>
void tapCentre(TestApp& t, const R& k) {
  t.tap((k.left + k.right) / 2, (k.top + k.bottom) / 2);
  t.frames(2);
}

// The text drawn exactly as `text` (not merely containing it), the lowest first.
inline const DrawCall* exactText(TestApp& t, std::string_view text) {
  for (const DrawCall* c : t.renderer().texts())
    if (c->name == text) return c;
  return nullptr;
}

#include "body/body_page.h"
#include "body/obj_dieta_tastierino_numerico.h"

// The app started on a device, driven through the body screens by taps.
class BodyScreens {
 public:
  explicit BodyScreens(TestOptions o = {}, std::function<void(TestApp&)> beforeStart = {}) {
    o.start = !beforeStart;
    t_ = std::make_unique<TestApp>(std::move(o));
    if (beforeStart) {
      beforeStart(*t_);
      t_->app().start();
    }
    t_->startUp();
  }
  TestApp& t() { return *t_; }
  AppGlobals& g() { return t_->g(); }

  void enter(ScreenId s) {
    t_->rt().gotoRoom(s);
    t_->frames(3);
  }
  BodyPage* page() { return find<BodyPage>(); }
  NumericKeypad* keypad() { return find<NumericKeypad>(); }
  template <class T>
  T* find() {
    for (Instance* i : t_->rt().instances())
      if (auto* p = dynamic_cast<T*>(i)) return p;
    return nullptr;
  }
  float cameraY() { return t_->rt().camera().y; }

  // Brings a control into view, as a scroll would, and taps its middle.
  void tap(BodyPage::Control c) {
    const HitRect& k = page()->rect(c);
    const float cy = static_cast<float>(k.top + k.height() / 2);
    Camera& cam = t_->rt().camera();
    if (cy - cam.y < 170 || cy - cam.y > g().Altezza - 30) {
      const float limit = static_cast<float>(t_->rt().roomHeight()) - cam.height;
      cam.y = std::clamp(cy - 500.0f, 0.0f, std::max(0.0f, limit));
    }
    t_->tap(static_cast<float>(k.left + k.width() / 2), cy - cam.y);
    t_->frames(2);
  }
  // Types on the open keypad, then OK.
  void type(std::string_view keys, bool ok = true) {
    for (char c : keys) {
      const KeypadLayout& l = keypad()->layout();
      tapCentre(*t_, c == '.' ? l.point : l.digits[c - '0']);
    }
    if (ok) tapCentre(*t_, keypad()->layout().ok);
  }
  // A control, then the keypad it opens.
  void enterValue(BodyPage::Control c, std::string_view keys) {
    tap(c);
    type(keys);
  }

 private:
  std::unique_ptr<TestApp> t_;
};

inline TestOptions device(std::string language, PlatformKind platform = PlatformKind::Desktop) {
  TestOptions o;
  o.language = std::move(language);
  o.platform = platform;
  return o;
}
