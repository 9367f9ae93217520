#pragma once
// Registers one frame-cost benchmark per registered screen and renderer (the empty screen
// among them); run before the benchmarks start.
void registerScreenBenchmarks();
// The long lists (choose-friends, the leaderboard) at 100, 500 and 1000 rows.
void registerListBenchmarks();
