#pragma once
#include <cstdint>

#include "app/command_line.h"
#include "app/tour_runner.h"
#include "backends/headless/recording_renderer.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "core/app.h"

// The services of one run, chosen from the command line: recording renderer and audio for headless
// tours, the SDL window and audio otherwise.
struct BuiltServices {
  AppServices services;
  RecordingRenderer* recorder = nullptr;  // headless runs
  std::uint64_t seed = 1;
  std::unique_ptr<SdlWindow> window;      // window runs
  SdlRenderer* windowRenderer = nullptr;  // window runs
  std::string error;                      // why the services could not be made
};

BuiltServices makeServices(const CommandLine& cl);
// Screenshots of a headless run: the recorded frame replayed offscreen at the camera's size.
TourRunner::ShotFn makeShotFn(App& app);
// Runs the window until the app ends or the window closes, or for `maxFrames` frames when above 0;
// returns the exit code.
int runWindowLoop(App& app, BuiltServices& built, long maxFrames = 0);
