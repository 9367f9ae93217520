#pragma once
#include <memory>
#include <string>

#include "harness.h"

// An app on the programs fixture (or the shipped data), started up to its first visible screen,
// in English, with debug mode off unless a test turns it on.
inline std::unique_ptr<TestApp> programsApp(bool shipped = false) {
  TestOptions o;
  if (!shipped) o.dataRoot = TestApp::fixture("programs");
  auto t = std::make_unique<TestApp>(o);
  t->startUp();
  t->g().GlobalLingua = "en";
  t->g().GlobalDebug = 0;
  return t;
}

// Opens `room` for `program` (and `day`) as the screens before it would, and lets it settle.
inline void openScreen(TestApp& t, ScreenId room, const std::string& program, int day = 1, int settle = 15) {
  t.g().GlobalProgrammaCorrente = program;
  t.g().GlobalGiornoCorrente = day;
  t.rt().gotoRoom(room);
  t.frames(settle);
}

// Taps an object's place on screen (its content position less the camera), `dy` below its top.
inline void tapOn(TestApp& t, const Instance* i, float dx = 100, float dy = 10) {
  t.tap(i->x + dx - t.rt().camera().x, i->y + dy - t.rt().camera().y);
}

template <class T>
std::vector<T*> all(TestApp& t) {
  std::vector<T*> out;
  for (Instance* i : t.rt().instances(T::kName)) out.push_back(static_cast<T*>(i));
  return out;
}
