#pragma once
#include <memory>
#include <string>
#include <vector>

#include "harness.h"

// An app on the program pages fixture (or one of its catalogue variants), started up, in `lingua`.
inline std::unique_ptr<TestApp> fixtureApp(const std::string& variant = "", const std::string& lingua = "en") {
  TestOptions o;
  o.dataRoot = TestApp::fixture(variant.empty() ? "program_pages" : "program_pages/" + variant);
  auto t = std::make_unique<TestApp>(o);
  t->startUp();
  t->g().GlobalLingua = lingua;
  t->g().GlobalDebug = 0;
  return t;
}

inline void openRoom(TestApp& t, ScreenId room, int settle = 10) {
  t.rt().gotoRoom(room);
  t.frames(settle);
}

template <class T>
T* only(TestApp& t) {
  auto v = t.rt().instances(T::kName);
  return v.size() == 1 ? static_cast<T*>(v[0]) : nullptr;
}

// The screen-space draws of the last frame with this picture name.
inline std::vector<const DrawCall*> spritesNamed(TestApp& t, std::string_view name) {
  std::vector<const DrawCall*> out;
  for (const DrawCall& d : t.renderer().lastFrame())
    if ((d.kind == DrawCall::Kind::Sprite || d.kind == DrawCall::Kind::SpriteStretched) && d.name == name)
      out.push_back(&d);
  return out;
}
