/*
 * Converts colours between hex text, packed bytes and float channels. FromHex goes through
 * FromBytes, so both share one byte order.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/math.h"

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  // Six digits gain an opaque alpha. The swap then puts red lowest: "FF8000" gives 0xFF8000FF,
  // then 0xFF0080FF.
  return FromBytes(__builtin_bswap32(digits.size() == 6 ? value << 8 | 0xFF : value));
}

Color Color::FromBytes(uint32_t bytes) {
  const auto channel = [&](int shift) { return static_cast<float>(bytes >> shift & 0xFF) / 255; };
  return {channel(0), channel(8), channel(16), channel(24)};
}

uint32_t Color::ToBytes() const {
  // Adding a half rounds to the nearest byte, where the cast alone would cut off.
  const auto byte = [](float channel) { return static_cast<uint32_t>(Clamp01(channel) * 255 + 0.5f); };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace Engine
