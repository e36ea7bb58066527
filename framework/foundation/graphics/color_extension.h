/*
 * Derives new colours by shifting red, green and blue equally or by replacing alpha.
 */
#pragma once

#include <algorithm>

#include "engine/core/color.h"

namespace Orvane::ColorExtension {

// Subtracts rather than scales, so channels can reach 0 at different rates: 0.2 less 0.5 stops at
// 0.
inline Engine::Color Darken(const Engine::Color& color, float rate) {
  return {std::max(color.r - rate, 0.f), std::max(color.g - rate, 0.f), std::max(color.b - rate, 0.f), color.a};
}

inline Engine::Color Lighten(const Engine::Color& color, float rate) {
  return {std::min(color.r + rate, 1.f), std::min(color.g + rate, 1.f), std::min(color.b + rate, 1.f), color.a};
}

inline Engine::Color WithA(const Engine::Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace Orvane::ColorExtension
