#pragma once
#include "engine/runtime.h"

class App;

// Content that needs a social login in this run: remembers where a successful login returns to
// and opens the login-required page with the overlay transition from the touch point.
void handOverToLogin(App& app, ScreenId returnTo);
