#pragma once
#include <array>
#include <string>
#include <string_view>

#include "kit/overlay_screen.h"
#include "programs/weekday_plates.h"

struct TxtProgrammaInfo {
  std::string TxtInformazioni;
};
TxtProgrammaInfo SCR_TXT_PROGRAMMA_INFO(std::string_view lingua);

// Screen 63: on which weekdays the current program is trained and what it is about, over the
// screen that opened it (the calendar or the one-day screen), in the program's colour.
class OBJ_INFO_NEW final : public OverlayScreen {
 public:
  static constexpr const char* kName = "OBJ_INFO_NEW";
  static constexpr float kLineSep = 35;
  // Everything but the description: its top at 585, plus the card's lower margin.
  static constexpr double kAltezzaFissa = 706;

  void create() override;
  void draw(Renderer& r) override;

  const std::array<int, 7>& frequenza() const { return frequenza_; }
  const std::string& info() const { return info_; }
  double descriptionHeight() const { return descH_; }
  // How far the plates and everything under them move down so a frequency message longer than
  // two lines is not covered by the plates.
  float messageShift() const { return shift_; }
  float platesTop() const { return 235 + shift_; }

 private:
  TxtProgrammaInfo txt_;
  TxtProgrammaFrequenza freq_;
  std::string info_, messaggio_;
  std::array<int, 7> frequenza_{};
  double descH_ = 0;
  float shift_ = 0;
};

// ROOM_PROGRAMMA_FREQUENZA: the older full-page weekly frequency with a close plate.
class OBJ_PROGRAMMA_FREQUENZA final : public OverlayScreen {
 public:
  static constexpr const char* kName = "OBJ_PROGRAMMA_FREQUENZA";

  void create() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  // (Altezza - 368) / 4, less a quarter of the room a message longer than two lines takes, so
  // the plates start under the message and still end above the close plate.
  float plateHeight() const;
  float platesTop() const { return 205 + shift_; }

 private:
  TxtProgrammaFrequenza freq_;
  std::string messaggio_;
  std::array<int, 7> frequenza_{};
  float shift_ = 0;
};

// Old tap routines of the calendar's information band (no control calls them): a tap between
// camera y + 119 and + 179, in the left half of the column, stores the camera's y; in the right
// half it also opens ROOM_PROGRAMMA_FREQUENZA. They return whether they acted.
bool SCR_PREMI_INFO_PROGRAMMAold(App& app, float x, float y);
bool SCR_PREMI_FREQUENZA_PROGRAMMAold(App& app, float x, float y);
