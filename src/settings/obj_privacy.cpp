/*
 * Hands the TXT_PRIVACY_A text to the shared builder as page 1.
 */
#include "settings/obj_privacy.h"

void OBJ_PRIVACY::create() {
  buildPrivacy("TXT_PRIVACY_A", 1);
}
