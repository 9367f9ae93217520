#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/text_fit.h"
#include "platform/social_network_client.h"

struct TxtIncassaPunti {
  std::string TxtEccoCoach, TxtChiediPunti, TxtAllenatiAncora, TxtChiudi, TxtRichiedi, TxtNessunCoach,
      TxtNoCoachSelezionato, TxtValuta, TxtRichiesta;
};
TxtIncassaPunti SCR_TXT_INCASSA_PUNTI(std::string_view lingua);

// One coach: the name the network gives for the id, asked once.
class OBJ_PLACCA_COACH final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PLACCA_COACH";
  static constexpr int kAskTimer = 0, kLookTimer = 1;
  std::string ID_amico_coach = "000";
  std::string NomeCoach = "loading...";
  int CercoNome = 1;
  double AltezzaPlacca = 80;

  void step() override;
  void timer(int n) override;
  void draw(Renderer& r) override;

 private:
  std::shared_ptr<SocialAnswer> answer_;
  kit::TextFitter name_;
};

// Screen 35: the user's coaches, and after ten workouts REQUEST asks them all for UP points.
class OBJ_INCASSA_PUNTI final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_INCASSA_PUNTI";
  static constexpr int kRequestTimer = 0;
  static constexpr int kRequestFrames = 5;
  static constexpr double kThreshold = 10;  // workouts between two requests

  void create() override;
  void timer(int n) override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  bool requestOffered() const { return g().RaccoltaPunti >= kThreshold; }

 private:
  TxtIncassaPunti txt_;
};
