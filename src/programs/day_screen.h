#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "programs/day_layout.h"
#include "programs/obj_barra_riposato.h"

struct TxtMainGiornoProgramma {
  std::string TxtWorkout;
  std::string TxtTipRoutineBreve;
  std::string TxtPlayPlacca;
  std::string TxtTornaDomani;
};
TxtMainGiornoProgramma SCR_TXT_MAIN_GIORNO_PROGRAMMA(std::string_view lingua);

// One day of a program with a calendar (GlobalProgrammaCorrente, GlobalGiornoCorrente): a title
// band with the day number, the first-steps tip, a card per exercise, the START placard and bar;
// or, on a rest day, the rest picture and the rest bar back to the calendar. Screens 13 and 14
// are this page with different cards, tip rule, placard rule and bar.
class ProgramDayScreen : public AppObject {
 public:
  void create() override;
  void draw(Renderer& r) override;

  int exercises() const { return n_; }

 protected:
  struct Variant {
    bool tipForEveryone = false;      // else only for users with fewer than 2 workouts
    int placardFrom = 1;              // the placard comes with at least this many exercises
    bool bigBar = false;              // OBJ_BARRA_START_BIG, 140 high
    bool tintBackground = true;       // the screen's background takes the program colour
    bool backgroundBelowTip = false;  // the grey page starts under the tip and reaches the bar
  };
  virtual Variant variant() const = 0;
  virtual day_layout::CardSpec cards(int n) const = 0;

 private:
  TxtMainGiornoProgramma txt_;
  std::string title_;
  int n_ = 0;
  double bgTop_ = 0, bgH_ = 0;
};
