#pragma once
#include <cstdint>

#include "app/command_line.h"
#include "app/tour_runner.h"
#include "backends/headless/recording_renderer.h"
#include "core/app.h"

// The services of one run, chosen from the command line: recording renderer and audio for headless
// tours, the SDL window and audio otherwise.
struct BuiltServices {
  AppServices services;
  RecordingRenderer* recorder = nullptr;  // headless runs
  TourRunner::ShotFn shot;                // headless runs with an offscreen renderer
  std::uint64_t seed = 1;
  void* window = nullptr;  // the window backend's state (window runs)
};

BuiltServices makeServices(const CommandLine& cl);
// Runs the window until the app ends or the window closes; returns the exit code.
int runWindowLoop(App& app, BuiltServices& built);
