#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Orvane::ColorUtil {

inline constexpr Engine::Color WHITE_ALPHA_ZERO{1, 1, 1, 0};

// Red, green, blue and grey run from 0 to 255, but alpha from 0 to 1.
inline Engine::Color GetColor(float r, float g, float b, float a = 1) { return {r / 255, g / 255, b / 255, a}; }
inline Engine::Color GetColor(float v, float a = 1) { return GetColor(v, v, v, a); }

// `weight` is the share of `c1`.
Engine::Color MixColor(const Engine::Color& c1, const Engine::Color& c2, float weight);

// Hue in degrees from -60 up to 300, saturation and lightness.
Engine::Vector3 RGBToHSL(const Engine::Color& color);
void RGBToHSL(const Engine::Color& color, float& h, float& s, float& l);

// Takes any hue.
Engine::Color HSLToRGB(float h, float s, float l);
inline Engine::Color HSLToRGB(const Engine::Vector3& hsl) { return HSLToRGB(hsl.x, hsl.y, hsl.z); }

}  // namespace Orvane::ColorUtil
