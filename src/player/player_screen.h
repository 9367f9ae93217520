#pragma once
#include "core/app_object.h"

// The controller of a player screen (get-ready or execution). The Skip plate and the command
// bar's START hand over through PASSAGGIO.
class PlayerScreen : public Controller {
 public:
  int PASSAGGIO = 0;
  int Passato = 0;  // the hand-over ripple started
  // Skip: hands over at once (the right side also cuts its side-change countdown).
  virtual void skip() {
    PASSAGGIO = 1;
    skipped_ = true;
  }
  // Skipped by the user: the screen's voices start nothing more, so the silence Skip makes holds
  // while the ripple runs.
  bool skipped() const { return skipped_; }

 private:
  bool skipped_ = false;
};
