#pragma once
#include <string>

#include "kit/text_fit.h"
#include "player/player_screen.h"

class ExerciseAnimation;

// What the three execution screens (one side, right side, left side) share: reading the day row
// and the exercise, the sequence rule, the voice, music, animation, timer or counter, inset and
// Skip plate, the drawing, and the end of the exercise.
class ExecutionScreen : public PlayerScreen {
 public:
  enum class Lato { Nessuno, Destra, Sinistra };

  std::string TipoEsecuzione = "Tempo";  // or "Ripetizioni"
  double SecondiEsecuzione = 0;
  int NumeroRipetizioni = 0;

  void create() override;
  void step() override;
  void draw(Renderer& r) override;

  ScreenId next() const { return next_; }
  int shownNumber() const { return number_; }
  Lato lato() const { return lato_; }

 protected:
  explicit ExecutionScreen(Lato lato) : lato_(lato) {}
  bool endCondition() const;
  // One side and left side: the workout sequence moves on and the ripple starts.
  void finishExercise();

  Lato lato_;
  ExerciseAnimation* animation_ = nullptr;

 private:
  void applySequenceRule(int numeroCicli);
  void fitTitle(std::string title);
  kit::FittedText title_;
  int number_ = 1;
  ScreenId next_ = 41;
};

namespace player {
}
