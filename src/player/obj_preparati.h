#pragma once
#include <string>

#include "player/player_screen.h"

// The get-ready screen (41): announces exercise GlobalNumeroEsercizio with a rest countdown,
// an instruction page waiting for START, or (no rest) hands straight over to the execution screen.
class OBJ_PREPARATI final : public PlayerScreen {
 public:
  static constexpr const char* kName = "OBJ_PREPARATI";
  double Attesa = 0;  // > 0 rest seconds, 0 no get-ready, -1 instruction page

  void create() override;
  void step() override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

  ScreenId target() const { return target_; }
  float titleScale() const { return titleScale_; }

 private:
  std::string heading_, guide_;
  std::string title_, description_;
  float titleScale_ = 1;
  int number_ = 1, total_ = 0;
  ScreenId target_ = 42;
};

void registerPreparati(App& app);
