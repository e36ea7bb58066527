/*
 * Combines enum flags by OR-ing their underlying integers; the result is returned and the
 * arguments stay unchanged.
 */
#pragma once

#include <type_traits>

namespace Orvane::EnumExtension {

template <class Enum>
[[nodiscard]] constexpr Enum SetFlag(Enum flags, Enum flag) {
  using Bits = std::underlying_type_t<Enum>;
  return static_cast<Enum>(static_cast<Bits>(flags) | static_cast<Bits>(flag));
}

}  // namespace Orvane::EnumExtension
