#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"

// The in-screen dialogs of program progress. The creator sets Disattivato to 1 right before
// creating one and its fields right after; the dialog draws in the screen-space layer, tests taps
// against camera y plus its screen position, and on closing sets Disattivato back to 0 and turns
// back on what was turned off for it.

// ---- OBJ_DIALOG_GIORNO_BLOCCATO: the locked-day toast ----

class OBJ_DIALOG_GIORNO_BLOCCATO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_DIALOG_GIORNO_BLOCCATO";
  static constexpr Color kViola{128, 0, 128};

  std::string TxtMessaggio;
  double AltezzaMessaggio = 0;  // card height
  double QuiyTarget = 0;        // target y of the card's top
  double Quix = 0;
  Color ColoreUI = kViola;

  // Opens the toast over the current screen with `message` (the back key is off while it is up).
  static OBJ_DIALOG_GIORNO_BLOCCATO* open(AppObject& creator, const std::string& message);

  void step() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  double top() const { return quiy_; }

 private:
  void close();
  double quiy_ = -200;
  int dropTenths_ = 19;  // speed factor in tenths, spent in 18 frames
  int slideTenths_ = 0;  // the slide-away factor, growing once the toast has been read
  int age_ = 0;          // frames stepped
};

// ---- OBJ_DIALOG_AVANZA and OBJ_DIALOG_RESETTA: the end-of-cycle dialogs ----

// The two buttons' labels, the same wherever the dialogs open.
struct TxtPulsantiCiclo {
  std::string TxtResettaGiorni;  // left
  std::string TxtAvanza;         // right
};
TxtPulsantiCiclo SCR_TXT_PULSANTI_CICLO(std::string_view lingua);

class EndOfCycleDialog : public AppObject {
 public:
  std::string TxtMessaggio;
  std::string TxtButtonSx;
  std::string TxtButtonDx;
  Color ColoreUI = kWhite;
  std::string ProssimoLivello;

  void create() override;
  void step() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  bool arrived() const { return arrived_; }
  double top() const { return quiy_; }
  double height() const { return h_; }

 protected:
  virtual void left() = 0;
  virtual void right() = 0;
  void close();
  std::string program_;  // the program of the screen that opened it

 private:
  void layout();
  bool laidOut_ = false, arrived_ = false;
  double quiy_ = -200, target_ = 0, h_ = 0;
  int dropTenths_ = 19;
  int veilTenths_ = 0;
};

class OBJ_DIALOG_AVANZA final : public EndOfCycleDialog {
 public:
  static constexpr const char* kName = "OBJ_DIALOG_AVANZA";

 protected:
  void left() override;   // start the cycle again at day 1
  void right() override;  // the next level's calendar
};

class OBJ_DIALOG_RESETTA final : public EndOfCycleDialog {
 public:
  static constexpr const char* kName = "OBJ_DIALOG_RESETTA";

 protected:
  void left() override;   // just close: every day stays done
  void right() override;  // start the cycle again at day 1
};

// Opens one of the two over the creator's screen, with its texts.
template <class Dialog>
Dialog* openEndOfCycleDialog(AppObject& creator, const std::string& message, const std::string& sx,
                             const std::string& dx, const std::string& prossimoLivello) {
  creator.g().Disattivato = 1;
  auto* d = creator.runtime().create<Dialog>(0, 0, -1000);
  d->TxtMessaggio = message;
  d->TxtButtonSx = sx;
  d->TxtButtonDx = dx;
  d->ColoreUI = kWhite;
  d->ProssimoLivello = prossimoLivello;
  return d;
}
