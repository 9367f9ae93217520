#pragma once
#include <string_view>

#include "kit/overlay_screen.h"

// Texts of the settings list; the language, units, exit and debug screens take theirs from here too.
struct TxtSetting {
  std::string_view TxtTitoloStrumenti, TxtExitApp;
  std::string_view TxtMusicaOff, TxtMusicaOn;
  std::string_view TxtRespiroOff, TxtRespiroOn;
  std::string_view TxtVoceOff, TxtVoceOn;
  std::string_view TxtNotificheOff, TxtNotificheOn;
  std::string_view TxtCambiaLingua, TxtCambiaUnita;
  std::string_view TxtTitoloPolicy, TerminiCondizioni, PrivacyPolicy;
  std::string_view TxtChiudi;
};
TxtSetting SCR_TXT_SETTING(std::string_view lingua);

// ROOM_SETTING (72): the list behind the gear, over the main screen in use. Music, breathing,
// voice and reminders on and off, language and units, the terms and privacy pages, on Android the
// exit screen, and in debug mode two blocks of rows into the debug tools and the app's screens.
// CLOSE goes back to the screen below (home when that is this one); the list opens where it was
// left (GlobalYviewSetting), so a switch flips its label without moving the list.
class OBJ_SETTING final : public OverlayListScreen {
 public:
  static constexpr const char* kName = "OBJ_SETTING";
  static constexpr double kDebugGap = 40;

  void create() override;

  int RoomDefinita = ROOM_MAIN_HOME;
  double AltezzaRoom = 0;

 protected:
  void bottomButton() override;

 private:
  void SCR_SETTING();
  void addEntry(std::string_view text, int routine);
  void addScreenRow(std::string_view text, int screen);
  void addDebugBlock(bool first);

  TxtSetting txt_;
};
