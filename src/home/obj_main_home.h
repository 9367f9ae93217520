#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/app_object.h"
#include "home/resource_rows.h"
#include "platform/social_network_client.h"

// The home screen (6): a parallax header band over the column of program and section cards, and
// the jobs every build runs for the neighbours (prompts, reminders, social profile, registration).
class OBJ_MAIN_HOME final : public Controller, public HomeColumn {
 public:
  static constexpr const char* kName = "OBJ_MAIN_HOME";
  static constexpr int kTimerReminders = 1;
  static constexpr int kTimerProfile = 10;

  double QuiY = 249;        // running y of the column
  double AltezzaRoom = 0;   // the height the column needs
  int Loop_HTTP_DATI = 0;   // 1 when this build sent the registration
  int uploadRequest = 0;    // its request id
  std::shared_ptr<SocialAnswer> mFacebookUserdata;

  void create() override;
  void timer(int n) override;
  void step() override;
  void httpAnswer(const HttpEvent& e) override;
  void draw(Renderer& r) override;

  // HomeColumn
  double columnY() const override { return QuiY; }
  double placcaPiccolaW() const override;

 private:
  void startPrompts();
  void reminders();
  void profileFetch();
  void profileUpload();
  void backKey();
  bool developerIdentity() const;

  std::array<std::string, 12> profile_;
};
