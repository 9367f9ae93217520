#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/app_object.h"
#include "platform/social_network_client.h"

// The social-network login driver. It asks for a login, reads the session status 1 frame
// later and then every 30 frames, and on a first login fetches and stores the user's profile.
// A failed or twice refused login, or seven idle polls, lead to the social problems screen;
// no connection leads to the no-connection screen. One attempt per driver.
class OBJ_CONNESSIONE_FACEBOOK final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_CONNESSIONE_FACEBOOK";
  static constexpr int kTimerPoll = 0;
  static constexpr int kTimerProfile = 1;
  static constexpr int kTimerAnswer = 2;
  static constexpr int kPollFrames = 30;
  static constexpr int kProfileFrames = 10;
  static constexpr int kAnswerFrames = 30;
  static constexpr int kMaxTries = 7;

  void create() override;
  void step() override;
  void timer(int n) override;

  int tentativo = 0;
  std::vector<std::string> permissions;
  std::shared_ptr<SocialAnswer> mFacebookUserdata;  // answer map of the current profile request
  std::string LaFase;

 private:
  void phase(std::string text);
  void login();
  void poll();
  void toProblems();
};
