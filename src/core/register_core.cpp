#include "core/register_core.h"

#include "core/app.h"
#include "core/register_kit_nav.h"
#include "core/kit_widgets.h"
#include "core/register_startup.h"

void register_core(App& app) {
  register_kit_nav(app);  // first: the screen table and the kit objects the screens build on
  registerStartup(app);
  registerKitWidgets(app);
  registerKitWidgetTestScreens(app);
}
