#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app_object.h"
#include "harness.h"
#include "home/home_cards.h"
#include "home/resource_rows.h"
#include "home/obj_main_home.h"
#include "services/app_prompts.h"
#include "services/local_reminders.h"

// What home asked of the prompt screens and of its own grid routine.
struct ServiceCalls {
  int prompts = 0, remindersPrompt = 0, grid = 0;
  long remindersPromptFrame = -1;
  double gridY = 0, gridW = 0;
};

// Stands in for a prompt screen the services open by class name.
class QuietPrompt final : public AppObject {};

// The app opened straight on home, with recording stand-ins for the prompt screens and the app
// grid; the reminders, the profile and the registration reach the fakes. `before` sets the
// state home finds when it is built.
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

  // Reminder series scheduled (one "Notifica Push Settata:" line each).
  int renewals() {
    int n = 0;
    for (const std::string& line : t_->diag().lines) n += line.starts_with("Notifica Push Settata:");
    return n;
  }
  // The profile requests sent to the social network.
  std::vector<const FakeSocialNetworkClient::Graph*> profileRequests() {
    std::vector<const FakeSocialNetworkClient::Graph*> out;
    for (const auto& g : t_->fakes().social->graphs)
      if (g.path == "me") out.push_back(&g);
    return out;
  }
  // The registrations posted to the maker's web service.
  std::vector<const FakeHttpClient::Sent*> uploads() {
    std::vector<const FakeHttpClient::Sent*> out;
    for (const auto& s : t_->fakes().http->sent)
      if (s.method == "POST") out.push_back(&s);
    return out;
  }

  ServiceCalls calls;

 private:
  void install(App& app) {
    Runtime& rt = app.runtime();
    rt.registerClass(std::string(kPromptLauncherClass), [this] {
      ++calls.prompts;
      return std::make_unique<QuietPrompt>();
    });
    rt.registerClass(std::string(kRemindersPromptClass), [this, &rt] {
      ++calls.remindersPrompt;
      calls.remindersPromptFrame = rt.frameCount();
      return std::make_unique<QuietPrompt>();
    });
    app.routines().addNamed(std::string(kAppGridRoutine), [this](App&, Instance* caller) {
      ++calls.grid;
      auto& c = dynamic_cast<HomeColumn&>(*caller);
      calls.gridY = c.columnY();
      calls.gridW = c.placcaPiccolaW();
    });
  }

  std::unique_ptr<TestApp> t_;
};
