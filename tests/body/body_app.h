#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "body/body_services.h"
#include "core/screen_table.h"
#include "harness.h"
#include "platform/secure_map_file.h"

inline constexpr const char* kProfileFile = "QuorvatMeta_01.dat";
inline constexpr const char* kKgFile = "QuorvatTraPesoInKg_01.dat";
inline constexpr const char* kLbFile = "QuorvatTraPesoInLb_01.dat";
inline constexpr const char* kToday = "26-12-2026";

// One body file as it is on disk (empty when it cannot be loaded).
inline ValueMap savedMap(TestApp& t, const char* name) {
  RecordingDiagnostics diag;
  auto m = secure_map::load(t.saveDir() / name, diag);
  return m ? *m : ValueMap{};
}

// The three body files' bytes, to show that nothing was written.
inline std::string bodyBytes(TestApp& t) {
  std::string all;
  for (const char* f : {kProfileFile, kKgFile, kLbFile}) {
    std::ifstream in(t.saveDir() / f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    all += s.str() + "|";
  }
  return all;
}

// Taps the centre of a rectangle given in screen space.
template <class R>
void tapCentre(TestApp& t, const R& k) {
  t.tap(k.x + k.w / 2, k.y + k.h / 2);
  t.frames(2);
}

// The text drawn exactly as `text` (not merely containing it), the lowest first.
inline const DrawCall* exactText(TestApp& t, std::string_view text) {
  for (const DrawCall* c : t.renderer().texts())
    if (c->name == text) return c;
  return nullptr;
}
