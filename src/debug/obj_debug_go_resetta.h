#pragma once
#include "core/app_object.h"

// The hidden debug entry: every frame with a finger down anywhere adds one to its count, and once
// the count passes the hold threshold (a build setting, far beyond any real use as shipped) the
// debug counters screen opens. Separate presses add up; the count starts at 0 with the screen.
// Draws nothing.
class OBJ_DEBUG_GO_RESETTA final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_DEBUG_GO_RESETTA";

  void create() override;
  void step() override;
  void draw(Renderer&) override {}

  int count() const { return timer_; }
  int DurataPressione = 0;

 private:
  int timer_ = 0;
  bool opened_ = false;
};
