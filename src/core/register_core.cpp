#include "core/register_core.h"

#include "core/app.h"
#include "core/kit_widgets.h"

void register_core(App& app) {
  registerKitWidgets(app);
  registerKitWidgetTestScreens(app);
}
