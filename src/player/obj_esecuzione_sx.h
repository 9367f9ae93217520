#pragma once
#include "player/execution_screen.h"

// The left side of a two-sided exercise (44): the right side's picture mirrored, no music object
// of its own (the track of the right side plays on); it finishes the exercise.
class OBJ_ESECUZIONE_SX final : public ExecutionScreen {
 public:
  static constexpr const char* kName = "OBJ_ESECUZIONE_SX";
  OBJ_ESECUZIONE_SX() : ExecutionScreen(Lato::Sinistra) {}
};
