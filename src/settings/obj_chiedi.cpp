/*
 * Checks both prompts on creation: rating needs NumeroAllenamenti of at least 1, recommending at
 * least 5.
 */
#include "settings/obj_chiedi.h"

#include "core/screen_table.h"
#include "settings/prompt_screen.h"

void OBJ_CHIEDI::create() {
  const AppGlobals& gl = g();
  if (gl.ChiediVoto == 0 && gl.NumeroAllenamenti > 0) overlayTransition(app(), ROOM_VOTA_APP);
  if (gl.ChiediCondividi == 0 && gl.NumeroAllenamenti > 4) overlayTransition(app(), ROOM_CONDIVIDI_APP);
}
