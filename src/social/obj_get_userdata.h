#pragma once
#include <memory>

#include "core/app_object.h"
#include "platform/social_network_client.h"

// Fetches and stores the social profile by itself, then ends: sends the profile request while
// the session is authorised and looks at the answer every 30 frames.
class OBJ_GET_USERDATA final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_GET_USERDATA";
  static constexpr int kCheckFrames = 30;

  void create() override;
  void timer(int n) override;

 private:
  std::shared_ptr<SocialAnswer> mFacebookUserdata;
};
