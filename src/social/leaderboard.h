#pragma once
#include <memory>
#include <string>

#include "core/app_object.h"
#include "platform/social_network_client.h"

// The leaderboard of the scores the social network keeps for the app. Nothing in the app leads
// here: its loader stands on a screen of its own, the score button on the board.

// The scores path: the app's id on the network, then "/scores" ("" when no usable id is set).
std::string scoresPath(App& app);

// Reads the scores, sizes the board (60 per player + 70, when above 640) and opens it.
class OBJ_CONTA_CLASSIFICATI final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_CONTA_CLASSIFICATI";
  static constexpr const char* kPicture = "SPR_CLASSIFICA_LOADER";
  static constexpr int kAskTimer = 1, kCheckTimer = 2, kGoTimer = 3;

  void create() override;
  void timer(int n) override;
  void drawGui(Renderer& r) override;

 private:
  std::shared_ptr<SocialAnswer> answer_;
  int boardHeight_ = 0;
};

// Screen 70: one selectable row per player.
class OBJ_LISTA_CLASSIFICATI final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_LISTA_CLASSIFICATI";
  static constexpr const char* kPicture = "SPR_CLASSIFICA";
  static constexpr int kAskTimer = 1, kCheckTimer = 2;
  static constexpr int kMaxPlayers = 1000;

  void create() override;
  void timer(int n) override;
  void drawGui(Renderer& r) override;

 private:
  std::shared_ptr<SocialAnswer> answer_;
};

class OBJ_PULSANTE_CLASSIFICATO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PULSANTE_CLASSIFICATO";
  static constexpr const char* kPicture = "SPR_PULSANTE_CLASSIFICATO";
  static constexpr int kToggleTimer = 0;

  std::string AmicoCliccato = "0000000";
  std::string NomeAmicoCliccato = "nessuno";
  std::string ScoreClassificato = "0000000";
  int Selezionato = 0;

  void create() override;
  void globalRelease(float x, float y) override;
  void timer(int n) override;
  void draw(Renderer& r) override;
};

// Posts a fixed score for the user.
class POST_SCORE final : public AppObject {
 public:
  static constexpr const char* kName = "POST_SCORE";
  static constexpr const char* kPicture = "SPR_POST_SCORE";
  void globalPress(float x, float y) override;
  void draw(Renderer& r) override;
};
