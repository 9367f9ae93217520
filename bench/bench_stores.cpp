/*
 * Times the settings, map and data files against real files on disk. The first three benchmarks
 * build their fixture in a temporary folder before the timed loop, so an iteration pays only for
 * opening, reading, writing or saving. The last one opens a file from the source tree and only
 * reads it.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/ini_file.h"
#include "platform/secure_map_file.h"
#include "platform/text_file.h"

namespace {

// A scratch folder for the run, removed afterwards.
struct Scratch {
  // The process id keeps two runs started together apart. Within one process the path is the same
  // each time, so a Scratch must be gone before the next is made.
  Scratch() : path(std::filesystem::temp_directory_path() / ("vivakor-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~Scratch() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

void BM_SettingsReadAndWrite(benchmark::State& state) {
  Scratch dir;
  RecordingDiagnostics diag;
  {
    // The inner block ends this object's life before the loop opens the same path again.
    IniFile ini(diag);
    ini.open(dir.path / "Data_1.ini");
    for (int i = 0; i < 40; ++i) ini.writeNumber("InfoBase", "Key" + std::to_string(i), i);
  }
  double n = 0;
  for (auto _ : state) {
    // One handler's worth: open, read a key, write one, close.
    IniFile ini(diag);
    ini.open(dir.path / "Data_1.ini");
    // The seeded keys are Key0 to Key39, so the first read falls back to 0 and 1 is written.
    n = ini.readNumber("InfoBase", "NumeroAllenamenti", 0) + 1;
    ini.writeNumber("InfoBase", "NumeroAllenamenti", n);
  }
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_SettingsReadAndWrite);

void BM_MapSave(benchmark::State& state) {
  Scratch dir;
  RecordingDiagnostics diag;
  ValueMap map;
  for (int d = 0; d < 365; ++d) map[std::to_string(d % 28 + 1) + "-" + std::to_string(d % 12 + 1) + "-2026"] = d * 1.5;
  for (auto _ : state) benchmark::DoNotOptimize(secure_map::save(dir.path / "QuorvatTraCalo_01.dat", map, diag));
}
BENCHMARK(BM_MapSave);

void BM_DataFileRead(benchmark::State& state) {
  Scratch dir;
  std::string text;
  for (int s = 1; s <= 60; ++s) {
    text += "[" + std::to_string(s) + "]\n";
    for (const char* k : {"Nome", "Descrizione", "Tempo", "Riposo", "Ripetizioni", "Immagine"})
      text += std::string(k) + " = value of row " + std::to_string(s) + " with some words\n";
  }
  text += "[Info]\nNumero = 60\n";
  writeFileAtomically(dir.path / "INI_ELENCO_ESERCIZI.ini", text);  // 361 keys
  RecordingDiagnostics diag;
  for (auto _ : state) {
    IniFile ini(diag);
    ini.open(dir.path / "INI_ELENCO_ESERCIZI.ini");
    // Section 30 of 60 lies midway through the text; the IniFile is new each time, so every
    // iteration pays for the opening too.
    benchmark::DoNotOptimize(ini.readText("30", "Nome", ""));
  }
}
BENCHMARK(BM_DataFileRead);

}  // namespace

namespace {

// The exercise catalogue as shipped, opened and one row read, as its screen does.
void BM_ShippedDataFileRead(benchmark::State& state) {
  const auto file = std::filesystem::path(VIVAKOR_SOURCE_DIR) / "data" / "EXTRA" / "INI_ELENCO_ESERCIZI.ini";
  RecordingDiagnostics diag;
  for (auto _ : state) {
    IniFile ini(diag);
    ini.open(file);
    benchmark::DoNotOptimize(ini.readText("1", "Nome", ""));
  }
}
BENCHMARK(BM_ShippedDataFileRead);

}  // namespace
