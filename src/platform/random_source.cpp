/*
 * Draws integers and fractions from one shared engine, so each draw affects later ones.
 */
#include "platform/random_source.h"

#include <utility>

int RandomSource::between(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

double RandomSource::unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
