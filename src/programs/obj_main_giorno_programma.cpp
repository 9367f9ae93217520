#include "programs/obj_main_giorno_programma.h"

day_layout::CardSpec OBJ_MAIN_GIORNO_PROGRAMMA::cards(int n) const {
  // Few exercises get tall cards; a new user's single card leaves room for the tip.
  if (n == 1 && g().NumeroAllenamenti < 2) return {.big = true, .height = 150, .iconY = 75, .step = 170};
  if (n == 1) return {.big = true, .height = 300, .iconY = 150, .step = 320};
  if (n == 2) return {.big = true, .height = 225, .iconY = 112, .step = 245};
  if (n == 3) return {.big = true, .height = 205, .iconY = 102, .step = 225};
  return {.big = false, .height = 150, .iconY = 75, .step = 170};
}
