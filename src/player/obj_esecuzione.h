#pragma once
#include "player/execution_screen.h"

// The execution screen of a one-sided exercise (42): the exercise ends when its time runs out or
// its repetitions are done, and the workout moves on.
class OBJ_ESECUZIONE final : public ExecutionScreen {
 public:
  static constexpr const char* kName = "OBJ_ESECUZIONE";
  OBJ_ESECUZIONE() : ExecutionScreen(Lato::Nessuno) {}
};
