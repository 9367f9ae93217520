/*
 * Restores a stored social login behind a loading page: create() starts the login driver, and
 * step() checks the globals until they show the login is done. A second controller picks the
 * request loader or home by ControllaMail.
 */
#include "startup/obj_ini_facebook.h"

#include "kit/loading_page.h"
#include "kit/style.h"
#include "startup/obj_ini.h"
#include "core/screen_table.h"

namespace {
constexpr const char* kLoginDriver = "OBJ_CONNESSIONE_FACEBOOK";

// SCR_INI clears Auth at start-up, so 1 means a login made in this run, not a stored one.
bool loggedBackIn(const AppGlobals& g) { return g.Auth == 1 && g.FACEBOOK_id != "none"; }
}  // namespace

void OBJ_INI_FACEBOOK::create() {
  runtime().setRoomBackground(ROOM_INI_FACEBOOK, kit::kFucsia);
  if (g().FACEBOOK_id != "none") {
    runtime().createByName(kLoginDriver, static_cast<float>(g().Larghezza), 0);
  } else {
    runtime().gotoRoom(firstVisibleScreen(g()));
  }
}

void OBJ_INI_FACEBOOK::step() {
  if (loggedBackIn(g())) runtime().gotoRoom(firstVisibleScreen(g()));
}

void OBJ_INI_FACEBOOK::drawGui(Renderer& r) { drawStartupText(*this, r, "Loading..."); }

void OBJ_INI_MESSAGGI::create() {
  g().StanzaPrecedente = ROOM_MAIN_HOME;
  if (g().ControllaMail == 1) runtime().gotoRoom(ROOM_RICHIESTE_LOAD);
  else runtime().gotoRoom(ROOM_MAIN_HOME);
}

void OBJ_INI_MESSAGGI::draw(Renderer& r) { drawStartupText(*this, r, "Loading..."); }
