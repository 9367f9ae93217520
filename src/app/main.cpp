// Vivakor: command line, backend choice, registration of every screen, the main loop.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "app/command_line.h"
#include "app/test_screens.h"
#include "app/registration.h"
#include "app/services.h"
#include "app/tour_runner.h"
#include "core/app.h"

namespace {

// An empty variable counts as unset. With XDG_DATA_HOME=/d the result is /d/vivakor; with neither
// variable set, the folder lies under the current one.
std::filesystem::path defaultSaveDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vivakor";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "vivakor";
  return std::filesystem::current_path() / "vivakor-save";
}

std::filesystem::path defaultDataDir() {
  // The source tree's path is fixed at build time, so it is used only if it exists on this
  // machine.
  std::filesystem::path source = std::filesystem::path(VIVAKOR_SOURCE_DIR) / "data";
  if (std::filesystem::exists(source)) return source;
  return std::filesystem::current_path() / "data";
}

bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");  // the offscreen driver needs no display
  return (x && *x) || (w && *w) || (driver && std::string_view(driver) == "offscreen");
}

}  // namespace

int main(int argc, char** argv) {
  // ---- command line ----
  CommandLine cl;
  // argv[0], the program's name, is left out: the parser would refuse it as an unknown option.
  std::string error = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), cl);
  if (!error.empty()) {
    std::fprintf(stderr, "vivakor: %s\n%s", error.c_str(), usageText());
    return 2;
  }
  if (cl.help) {
    std::fputs(usageText(), stdout);
    return 0;
  }
  // The defaults are filled in before anything reads the paths. settingsFile may still be empty
  // after this, when VIVAKOR_SETTINGS is unset too.
  if (cl.dataDir.empty()) cl.dataDir = defaultDataDir();
  if (cl.saveDir.empty()) cl.saveDir = defaultSaveDir();
  if (cl.settingsFile.empty())
    if (const char* env = std::getenv("VIVAKOR_SETTINGS"); env && *env) cl.settingsFile = env;
  // Must come before makeServices, which creates the save folder again and hands paths inside it
  // to the services. Because of the error_code, a folder that doesn't exist yet doesn't throw.
  if (cl.freshSave) {
    std::error_code ec;
    std::filesystem::remove_all(cl.saveDir, ec);
  }
  if (cl.headless && cl.script.empty()) {
    std::fprintf(stderr, "vivakor: a headless run plays a tour: add --script FILE\n");
    return 2;
  }
  if (!cl.headless && !hasDisplay()) {
    std::fprintf(stderr,
                 "vivakor: no display here. Run headless with a tour, for example:\n"
                 "  vivakor --headless --script tools/tours/main-road.txt --shots shots\n");
    return 2;
  }

  std::string script;
  // The tour is read before any service is built, so an unreadable file ends the run with 2, the
  // code for wrong usage. A failure to build the services ends it with 1.
  if (cl.headless) {
    std::ifstream in(cl.script);
    if (!in) {
      std::fprintf(stderr, "vivakor: cannot read the tour %s\n", cl.script.c_str());
      return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    script = ss.str();
  }

  // ---- initialisation ----
  BuiltServices built = makeServices(cl);
  if (!built.error.empty()) {
    std::fprintf(stderr, "vivakor: %s\n", built.error.c_str());
    return 1;
  }
  AppOptions options;
  options.dataRoot = cl.dataDir;
  options.saveDir = cl.saveDir;
  options.settingsFile = cl.settingsFile;
  // A seed from the command line wins, even 0; otherwise makeServices has picked one.
  options.seed = cl.seedGiven ? cl.seed : built.seed;
  // Ownership of the services moves into app, while the raw pointers in built go on pointing at
  // the same heap objects. built is declared first and so destroyed last: the window outlives what
  // app took over.
  App app(std::move(options), std::move(built.services));
  // Screens are registered before start() so that it finds them in place.
  registerAll(app);
  if (cl.testScreens) registerTestScreens(app);
  app.start();

  // ---- the loop ----
  if (cl.headless) {
    // recorder is set only in headless runs, so it may be dereferenced only in this branch.
    TourRunner runner(app, *built.recorder, makeShotFn(app), cl.shotsDir, std::cout);
    return runner.run(script);
  }
  return runWindowLoop(app, built, cl.maxFrames);
}
