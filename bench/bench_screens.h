#pragma once
// Registers one frame-cost benchmark per registered screen and renderer (the empty screen
// among them); run before the benchmarks start.
void registerScreenBenchmarks();
