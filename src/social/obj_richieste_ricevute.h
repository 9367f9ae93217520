#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "platform/social_network_client.h"

struct TxtRichiesteRicevute {
  std::string TxtNoConnesso, TxtNonLoggato, TxtChiudi;
};
TxtRichiesteRicevute SCR_TXT_RICHIESTE_RICEVUTE(std::string_view lingua);

// Screen 34, the inbox: one card per received request, with a fixed CLOSE bar.
class OBJ_RICHIESTE_RICEVUTE final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_RICHIESTE_RICEVUTE";
  static constexpr int kAskTimer = 1, kCheckTimer = 2;
  static constexpr int kMaxSenders = 1000;  // senders read before the rest of the list is left alone

  void create() override;
  void timer(int n) override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

 private:
  void fill(const std::string& data);
  TxtRichiesteRicevute txt_;
  std::shared_ptr<SocialAnswer> answer_;
};
