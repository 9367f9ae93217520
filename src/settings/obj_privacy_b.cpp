/*
 * Hands the TXT_PRIVACY_B text to the shared builder as page 2.
 */
#include "settings/obj_privacy_b.h"

void OBJ_PRIVACY_B::create() {
  buildPrivacy("TXT_PRIVACY_B", 2);
}
