/*
 * Holds a colour as four floats, with arithmetic by channel and conversions to and from bytes and
 * hex text.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  // "RRGGBB" or "RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view digits);

  // Red in the lowest byte.
  static Color FromBytes(uint32_t bytes);
  // Clamps each channel to 0..1 first, so a sum that has run past 1 packs as 255.
  uint32_t ToBytes() const;

  // The operators treat alpha like the other channels and don't clamp.
  Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;

  float r = 1, g = 1, b = 1, a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Engine
