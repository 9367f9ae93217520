#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"

// Start-up: ROOM_INI's controller and the routines that build AppGlobals and the stores.

// The first visible screen: the welcome while Benvenuto is above 2, else home.
ScreenId firstVisibleScreen(const AppGlobals& g);

// Controller of ROOM_INI: sets the logical screen, runs SCR_INI and the analytics start, and
// 3 frames later chooses the next screen and sends "ENTER".
class OBJ_INI final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_INI";
  static constexpr int kTimerNext = 0;
  static constexpr int kFramesToNext = 3;

  void create() override;
  void timer(int n) override;
  void draw(Renderer& r) override;
};

// Sets the metrics of the logical screen and the content column for this device.
void setLogicalScreenMetrics(App& app);

// Everything start-up prepares: the social client, the map files, the run-time defaults and
// configuration, the settings store read into AppGlobals, the language, the install tag and the
// coach and friend lists.
void SCR_INI(App& app);

// The per-app part: debug flags by platform and the names of the settings store and lists.
void SCR_INI_MODIFICABILI(App& app);

// A new install tag: month, digit, day, digit, hour, digit, minute, digit, second, joined by "-".
std::string SCR_PRIMO_INFO_TRA(App& app);

// Training minutes of an earlier version's counters, once (no start-up path runs it).
void SCR_MIGRA_DA_PRCEDENTE(App& app);
