#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "platform/social_network_client.h"

struct TxtMail {
  std::string TxtControllando, TxtNessunMessaggio, TxtChiudi;
  std::string TxtNoConnessione, TxtControlla, TxtRiprova;  // a notice no state of the loader shows
};
TxtMail SCR_TXT_MAIL(std::string_view lingua);

// The bobbing envelope of the requests loader: checking, or no messages with a CLOSE plate
// (then a release anywhere goes back).
class OBJ_MAIL final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_MAIL";
  static constexpr const char* kPicture = "SPR_MAIL";

  void create() override;
  void step() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  void showNone() { none_ = true; }
  bool none() const { return none_; }
  float bob() const { return bobY_; }

 private:
  TxtMail txt_;
  bool none_ = false;
  float bobY_ = 198;
  float bobDir_ = 2;
};

// The SKIP bar over the bottom 100 units of the panel: a release on it goes back.
class OBJ_SKIP_MESSAGGI final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_SKIP_MESSAGGI";
  static constexpr const char* kPicture = "SPR_SKIP_MESSAGGI";
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  // The bar as drawn, in screen space.
  float left() const;
  float right() const;
  float top() const;
};

// Screen 33: reads the inbox, sizes the inbox screen and opens it; says so when it is empty.
class OBJ_CONTA_RICHIESTE final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_CONTA_RICHIESTE";
  static constexpr int kAskTimer = 1, kCheckTimer = 2, kGoTimer = 3;

  void create() override;
  void timer(int n) override;
  void drawGui(Renderer& r) override;

 private:
  std::shared_ptr<SocialAnswer> answer_;
};
