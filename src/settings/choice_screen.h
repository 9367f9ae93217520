#pragma once
#include "kit/overlay_screen.h"

// The language and units screens: a short list whose ticked row is the stored choice, the
// settings list's look with the camera at the top, and the hidden switch into debug mode.
// Every release on the screen, whatever it hits and however it ends, counts in Toucher; when the
// count reaches the screen's threshold it starts again and debug mode flips for the rest of the
// run ("Debug 1" / "Debug 0", the runtime's on-screen overlay with it). A rebuild (a choice,
// coming back) starts the count again.
class ChoiceScreen : public OverlayListScreen {
 public:
  void step() override;
  void globalRelease(float x, float y) override;
  void touchCancel() override;

  int Toucher = 0;
  double AltezzaRoom = 0;

 protected:
  // The first steps of both builds: texts already set, frame, camera at 0, count at 0.
  void buildChoiceFrame();
  // A row running `routine`, ticked when `ticked`.
  void addChoice(std::string_view text, int routine, bool ticked);
  // The height rule for the list built so far.
  void finishChoices();

  virtual int threshold() const = 0;
  // What the screen does with the count reached, before debug mode flips.
  virtual void thresholdReached(int count) = 0;
};
