/*
 * Connects the settings screens, their helper objects and their routines to the runtime. It runs
 * as one pass over the app: classes first, then the functions that add switches, reminders and
 * feed sharing.
 */
#include "settings/register_settings.h"

#include <string>

#include "core/app.h"
#include "services/app_prompts.h"
#include "services/feed_sharing.h"
#include "settings/reminders_prompt.h"
#include "settings/obj_ads_end.h"
#include "settings/obj_benvenuto.h"
#include "settings/obj_cambia_lingua.h"
#include "settings/obj_cambia_unita.h"
#include "settings/obj_chiedi.h"
#include "settings/obj_condividi_app.h"
#include "settings/obj_critica.h"
#include "settings/obj_privacy.h"
#include "settings/obj_privacy_b.h"
#include "settings/obj_script_avvertenze.h"
#include "settings/obj_setting.h"
#include "settings/obj_uscita.h"
#include "settings/obj_vota_app.h"
#include "settings/prompt_screen.h"
#include "settings/settings_switches.h"

void register_settings(App& app) {
  Runtime& rt = app.runtime();
  rt.registerClasses<OBJ_SETTING, OBJ_CAMBIA_LINGUA, OBJ_CAMBIA_UNITA, OBJ_SCRIPT_AVVERTENZE, OBJ_PRIVACY,
                     OBJ_PRIVACY_B>();
  rt.registerClasses<OBJ_MAIN_BENVENUTO, OBJ_USCITA, OBJ_ADS_END, OBJ_VOTA_APP, OBJ_CRITICA,
                     OBJ_CONDIVIDI_APP, OBJ_CHIEDI>();
  // The two names are declared apart; a rename of only one stops the build here.
  static_assert(std::string_view(OBJ_CHIEDI::kName) == kPromptLauncherClass);
  rt.registerClass<PromptLoadingCover>(PromptLoadingCover::kName);
  registerSettingsSwitches(app);
  // Also registers the reminders prompt class, which is why OBJ_PUSH_NOTIFICATION is missing from
  // the lists above.
  registerLocalReminders(app);
  registerFeedSharing(app);
}
