#pragma once
#include "core/app_object.h"

// The hidden debug entry: a finger held down anywhere for longer than the configured hold length
// opens the debug counters screen. It counts one continuous hold: lifting the finger starts the
// count again, so ordinary scrolling never opens the counters. Draws nothing.
class OBJ_DEBUG_GO_RESETTA final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_DEBUG_GO_RESETTA";

  void step() override;
  void draw(Renderer&) override {}

  int heldFrames() const { return held_; }

 private:
  int held_ = 0;
  bool opened_ = false;
};
