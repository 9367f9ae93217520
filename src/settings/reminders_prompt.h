#pragma once
#include <array>
#include <string>

#include "core/app_object.h"
#include "services/local_reminders.h"

// SCR_NOTIFICHE_ON / SCR_NOTIFICHE_OFF (routines 134, 136): store the state 1 or 0, keep the
// list's scroll in GlobalYviewSetting and rebuild the screen; OFF also cancels the reminders.
// ON schedules nothing: the next renewal does.
void SCR_NOTIFICHE_ON(App& app, Instance* caller);
void SCR_NOTIFICHE_OFF(App& app, Instance* caller);

// The reminders prompt: a full-screen overlay that freezes the screen under it, asks at which
// hour to remind the user (8, 10, 13, 17) or not at all, then slides out to the left.
class OBJ_PUSH_NOTIFICATION final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PUSH_NOTIFICATION";
  static constexpr int kButtons = 5;
  static constexpr int kAnswerFrames = 4;
  static constexpr std::array<int, kButtons> kHours{8, 10, 13, 17, 0};  // the last one is "no"

  void create() override;
  void roomStart() override;
  void step() override;
  void globalPress(float x, float y) override;
  void globalRelease(float x, float y) override;
  void timer(int n) override;
  void drawGui(Renderer& r) override;

  // Layout, in screen space.
  float PlaccaAH = 0, PlaccaBH = 0, PulsantiH = 0, PulsantiW = 0;
  float buttonTop(int k) const { return PlaccaAH + 30 + k * PulsantiH; }
  float AnimaX = 0;
  int ParteAnimazione = 0;
  float opacity(int k) const { return alpha_[k]; }
  float labelScale(int k) const { return labelScale_[k]; }

 private:
  int buttonAt(float sx, float sy) const;  // -1 when none
  std::array<const std::string*, kButtons> labels() const;
  static TextStyle labelStyle(float scale);
  void answer(int k);
  void setUpView();

  TxtPushNotification txt_;
  std::array<float, kButtons> alpha_{1, 1, 1, 1, 1};
  std::array<float, kButtons> labelScale_{1, 1, 1, 1, 1};  // below 1 where a label would reach its arrow
  DateTime releasedOn_;
  bool answering_ = false;  // one answer per prompt
};

// Registers the prompt's class and the two switches.
void registerLocalReminders(App& app);
