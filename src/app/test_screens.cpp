/*
 * Registers the kit's, the probes' and the programs' test screens; main calls it only for
 * --test-screens, after registerAll.
 */
#include "app/test_screens.h"

#include "app/probe_screens.h"
#include "kit/test/list_test_screens.h"
#include "kit/test/widget_test_screens.h"
#include "programs/test/frequency_row_screen.h"

void registerTestScreens(App& app) {
  registerKitTestScreens(app);
  registerKitWidgetTestScreens(app);
  registerProbeScreens(app);
  registerProgramsTestScreens(app);
}
