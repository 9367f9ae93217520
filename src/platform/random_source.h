#pragma once
#include <cstdint>
#include <random>

// Random whole numbers; seeded in tests and tours so runs repeat.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed), seed_(seed) {}
  int between(int lo, int hi);  // inclusive
  double unit();                // [0, 1)
  std::uint64_t seed() const { return seed_; }

 private:
  std::mt19937_64 engine_;
  std::uint64_t seed_;
};
