#pragma once
#include "core/app.h"
#include "engine/instance.h"

// Base of the app's objects: reaches the app that owns the runtime.
class AppObject : public Instance {
 public:
  App& app() const { return *static_cast<App*>(runtime().userData()); }
  AppGlobals& g() const { return app().globals(); }
};

// The one object placed in a screen, which builds it when created.
using Controller = AppObject;
