/*
 * Shows text in an SDL information box, blocking until it is closed.
 */
#include "platform/message_box.h"

#include <SDL.h>

void SdlMessageBox::show(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title_.c_str(), text.c_str(), parent_);
}
