#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "harness.h"

// The app opened straight on one content screen in English, with the state `before` sets.
inline std::unique_ptr<TestApp> openScreen(ScreenId room, TestOptions o = {},
                                           const std::function<void(TestApp&)>& before = {}) {
  o.firstRoom = room;
  o.start = false;
  auto t = std::make_unique<TestApp>(std::move(o));
  t->g().GlobalLingua = "en";
  if (before) before(*t);
  t->app().start();
  return t;
}

// Frames pass until `done` holds, with a little real time between them so that answers of a
// real server can arrive; false after `ms` milliseconds.
inline bool waitFor(TestApp& t, const std::function<bool()>& done, int ms = 8000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    t.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// The shipped build settings with the web service (the articles feed) on `feedHost`.
std::filesystem::path settingsWithFeedHost(const std::filesystem::path& folder, const std::string& feedHost);

// A PNG picture of w x h in one colour.
std::string pngBytes(int w, int h);
