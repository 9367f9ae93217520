#pragma once
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_shots.h"
#include "backends/sdl/sdl_window.h"
#include "engine/frame_client.h"

// Runs `app` in `window` at 30 frames a second until the app ends or the window closes.
// `renderer` must be the app's renderer, made on this window. `maxFrames` above 0 stops the run
// after that many frames (start-up timing). Returns the exit code.
int runSdlWindow(FrameClient& app, SdlWindow& window, SdlRenderer& renderer, long maxFrames = 0);
