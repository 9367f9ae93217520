#pragma once
#include <memory>
#include <string>

#include "core/app_object.h"
#include "kit/text_fit.h"
#include "platform/social_network_client.h"

// The widgets of the choose-friends screen: the friend list, the recipients builder and the
// friend rows.

// Asks "me/friends" 1 frame after it is made, looks 15 frames after each request and asks again
// 2 frames later until "data" arrives; then sizes the screen and makes one row per friend.
class OBJ_LISTA_AMICI final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_LISTA_AMICI";
  static constexpr int kAskTimer = 0, kCheckTimer = 1;
  static constexpr int kCheckFrames = 15, kAgainFrames = 2;
  static constexpr double kFirstRowY = 510;  // kit::contentTop() + 250 + 30 + 80
  static constexpr double kRowStep = 59;
  static constexpr double kBelowLastRow = 120;  // the last row scrolls clear of the bottom bar

  void create() override;
  void timer(int n) override;

  // The screen height n rows need.
  static double heightFor(int rows) { return kFirstRowY + kRowStep * rows + kBelowLastRow; }

 private:
  std::shared_ptr<SocialAnswer> FriendsListResponse;
};

// Every frame: ListaAmiciDaInvitare = each ticked id followed by ",".
class OBJ_LISTA_SCELTI final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_LISTA_SCELTI";
  void step() override;
};

// One friend who uses the app; a release ticks or unticks the friend, saved at once.
class OBJ_PULSANTE_SCELGO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PULSANTE_SCELGO";
  static constexpr const char* kPicture = "SPR_PULSANTE_SCELGO";
  static constexpr float kNameMargin = 130;  // the portrait and tick circles at the picture's ends
  static constexpr float kNameInset = 8;     // above and below the name, inside the row
  static constexpr float kSmallestName = 0.5f;

  std::string AmicoCliccato = "0000000";
  std::string NomeAmicoCliccato = "nessuno";
  int Selezionato = 0;

  void create() override;
  void step() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;

 private:
  bool ticked() const;
  kit::TextFitter name_;
};
