/*
 * Turns rows of two constant tables, one for numbers and one for text, into registered routines.
 * Each routine carries its own row, ignores the calling instance and hands the row to
 * switchSetting or switchSettingText. Those write the key to the InfoBase file first, then the
 * matching global, and finish by restarting the room.
 */
#include "settings/settings_switches.h"

#include "core/routine_table.h"
#include "core/stores.h"

// The scroll is copied out of the camera before the restart is asked for, so the stored value is
// the one the user was looking at.
void keepScrollAndRebuild(App& app) {
  app.globals().GlobalYviewSetting = app.runtime().camera().y;
  app.runtime().restartRoom();
}

// A switch whose value did not reach the disk stays as it was.
void switchSetting(App& app, double AppGlobals::*field, std::string_view key, double value) {
  // The rebuild below runs whether or not the write worked; after a failed write the screen is
  // rebuilt from the old value.
  if (writeSetting(app, SettingsFile::kInfoBase, key, value)) app.globals().*field = value;
  keepScrollAndRebuild(app);
}

// Text twin of switchSetting, with the same order of write, copy and rebuild.
void switchSettingText(App& app, std::string AppGlobals::*field, std::string_view key,
                       std::string_view value) {
  if (writeSettingText(app, SettingsFile::kInfoBase, key, value)) app.globals().*field = std::string(value);
  keepScrollAndRebuild(app);
}

namespace {

struct NumberSwitch {
  int number;
  const char* name;
  // A pointer to member lets one function set whichever global the row names: SCR_VOCE_OFF writes
  // 0 under "StatoVoce", then sets StatoVoce to 0.
  double AppGlobals::*field;
  const char* key;
  double value;
};
constexpr NumberSwitch kNumberSwitches[] = {
    {routine::SCR_MUSICA_OFF, "SCR_MUSICA_OFF", &AppGlobals::StatoMusica, "StatoMusica", 0},
    {routine::SCR_MUSICA_ON, "SCR_MUSICA_ON", &AppGlobals::StatoMusica, "StatoMusica", 1},
    {routine::SCR_RESPIRO_ON, "SCR_RESPIRO_ON", &AppGlobals::StatoRespiro, "StatoRespiro", 1},
    {routine::SCR_RESPIRO_OFF, "SCR_RESPIRO_OFF", &AppGlobals::StatoRespiro, "StatoRespiro", 0},
    {routine::SCR_VOCE_OFF, "SCR_VOCE_OFF", &AppGlobals::StatoVoce, "StatoVoce", 0},
    {routine::SCR_VOCE_ON, "SCR_VOCE_ON", &AppGlobals::StatoVoce, "StatoVoce", 1},
};

struct TextSwitch {
  int number;
  const char* name;
  std::string AppGlobals::*field;
  const char* key;
  const char* value;
};
constexpr TextSwitch kTextSwitches[] = {
    {routine::SCR_LINGUA_INGLESE, "SCR_LINGUA_INGLESE", &AppGlobals::GlobalLingua, "GlobalLingua", "en"},
    {routine::SCR_LINGUA_SPAGNOLO, "SCR_LINGUA_SPAGNOLO", &AppGlobals::GlobalLingua, "GlobalLingua", "es"},
    {routine::SCR_LINGUA_ITALIANO, "SCR_LINGUA_ITALIANO", &AppGlobals::GlobalLingua, "GlobalLingua", "it"},
    {routine::SCR_UNITA_ANGLO, "SCR_UNITA_ANGLO", &AppGlobals::QualeUnita, "QualeUnita", "LbFtIn"},
    {routine::SCR_UNITA_EURO, "SCR_UNITA_EURO", &AppGlobals::QualeUnita, "QualeUnita", "KgCm"},
};

}  // namespace

void registerSettingsSwitches(App& app) {
  // The lambda copies the row, so a routine does not depend on the loop variable.
  for (const NumberSwitch& s : kNumberSwitches)
    app.routines().add(s.number, s.name,
                       [s](App& a, Instance*) { switchSetting(a, s.field, s.key, s.value); });
  for (const TextSwitch& s : kTextSwitches)
    app.routines().add(s.number, s.name,
                       [s](App& a, Instance*) { switchSettingText(a, s.field, s.key, s.value); });
}
