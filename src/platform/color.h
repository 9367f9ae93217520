#pragma once
#include <cstdint>

// An RGB colour as the app names them (Verde, Rosa, GrigioSfondo ...).
struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
