#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app_object.h"
#include "harness.h"
#include "home/home_cards.h"
#include "home/home_services.h"
#include "home/obj_main_home.h"

// What the neighbours' services were asked by home; each routine only records.
struct ServiceCalls {
  int prompts = 0, remindersPrompt = 0, renew = 0, profileRequest = 0, profileStore = 0, upload = 0, grid = 0;
  long remindersPromptFrame = -1;
  std::shared_ptr<SocialAnswer> answer;   // the map home handed to the profile request
  std::array<std::string, 12> uploaded;   // what home handed to the registration
  double gridY = 0, gridW = 0;
  int nextUploadId = 500;
};

// The app opened straight on home, with recording services in place of the neighbours'. `before`
// sets the state home finds when it is built.
class HomeApp {
 public:
  explicit HomeApp(std::function<void(TestApp&)> before = {}, TestOptions o = {}) {
    o.firstRoom = 6;
    o.start = false;
    o.registerExtra = [this](App& app) { install(app); };
    t_ = std::make_unique<TestApp>(std::move(o));
    if (before) before(*t_);
    t_->app().start();
  }

  TestApp& t() { return *t_; }
  AppGlobals& g() { return t_->g(); }
  Runtime& rt() { return t_->rt(); }
  ScreenId room() { return rt().currentRoom(); }
  OBJ_MAIN_HOME* home() { return rt().find<OBJ_MAIN_HOME>(); }

  // The cards of the column in creation order.
  std::vector<HomeCard*> cards() {
    std::vector<HomeCard*> out;
    for (Instance* i : rt().instances())
      if (auto* c = dynamic_cast<HomeCard*>(i)) out.push_back(c);
    return out;
  }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    for (Instance* i : rt().instances())
      if (auto* c = dynamic_cast<T*>(i)) out.push_back(c);
    return out;
  }

  // Scrolls so that content y `contentY` shows at screen y 500, then taps there.
  void tapContent(float x, float contentY) {
    const float maxY = static_cast<float>(rt().roomHeight()) - rt().camera().height;
    float cam = contentY - 500;
    if (cam < 0) cam = 0;
    if (cam > maxY) cam = maxY;
    rt().camera().y = cam;
    t_->tap(x, contentY - cam);
  }

  ServiceCalls calls;

 private:
  void install(App& app) {
    RoutineTable& r = app.routines();
    auto add = [&r](std::string_view name, RoutineFn fn) { r.addNamed(std::string(name), std::move(fn)); };
    add(home_service::kPromptLauncher, [this](App&, Instance*) { ++calls.prompts; });
    add(home_service::kRemindersPrompt, [this](App& a, Instance*) {
      ++calls.remindersPrompt;
      calls.remindersPromptFrame = a.runtime().frameCount();
    });
    add(home_service::kRenewReminders, [this](App&, Instance*) { ++calls.renew; });
    add(home_service::kProfileRequest, [this](App&, Instance* caller) {
      ++calls.profileRequest;
      calls.answer = dynamic_cast<SocialProfileHolder&>(*caller).socialProfileAnswer();
    });
    add(home_service::kProfileStore, [this](App&, Instance*) { ++calls.profileStore; });
    add(home_service::kProfileUpload, [this](App&, Instance* caller) {
      ++calls.upload;
      auto& c = dynamic_cast<ProfileUploadCaller&>(*caller);
      calls.uploaded = c.storedProfile();
      c.setUploadRequest(calls.nextUploadId++);
    });
    add(home_service::kAppGrid, [this](App&, Instance* caller) {
      ++calls.grid;
      auto& c = dynamic_cast<HomeColumn&>(*caller);
      calls.gridY = c.columnY();
      calls.gridW = c.placcaPiccolaW();
    });
  }

  std::unique_ptr<TestApp> t_;
};
