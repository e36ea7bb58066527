/*
 * Mixes colours and converts between RGB and HSL. HSLToRGB reads all three channels from one
 * periodic curve, sampled a third of a turn apart.
 */
#include "framework/foundation/graphics/color_util.h"

#include <algorithm>

namespace Orvane::ColorUtil {

using namespace Engine;

namespace {

// In sixths of a turn.
float Hue(const Color& color, float max, float spread) {
  // `spread` must not be 0. Red-led hues run from -1 to 1: (1, 0, 0.5) gives -0.5, or -30 degrees.
  if (color.r == max) return (color.g - color.b) / spread;
  if (color.g == max) return (color.b - color.r) / spread + 2;
  return (color.r - color.g) / spread + 4;
}

float Channel(float low, float high, float turns) {
  // Over six sixths the weight rises, stays high, falls after 3 and stays low from 4 on. This
  // needs Lerp to hold it within 0 to 1.
  const float sixths = Repeat(turns, 1) * 6;
  return Lerp(low, high, std::min(sixths, 4 - sixths));
}

}  // namespace

Color MixColor(const Color& c1, const Color& c2, float weight) {
  const Color mix = c1 * weight + c2 * (1 - weight);
  return {Clamp01(mix.r), Clamp01(mix.g), Clamp01(mix.b), Clamp01(mix.a)};
}

Vector3 RGBToHSL(const Color& color) {
  const auto [min, max] = std::minmax({color.r, color.g, color.b});
  const float lightness = (max + min) / 2, spread = max - min;
  // Greys leave here, before the divisions by `spread`.
  if (spread == 0) return {0, 0, lightness};
  return {60 * Hue(color, max, spread), spread / (lightness < 0.5f ? max + min : 2 - max - min), lightness};
}

void RGBToHSL(const Color& color, float& h, float& s, float& l) {
  const Vector3 hsl = RGBToHSL(color);
  h = hsl.x;
  s = hsl.y;
  l = hsl.z;
}

Color HSLToRGB(float h, float s, float l) {
  const float high = l < 0.5f ? l * (1 + s) : l + s - l * s;
  const float low = 2 * l - high;
  const float turns = h / 360;
  return {Channel(low, high, turns + 1 / 3.f), Channel(low, high, turns), Channel(low, high, turns + 2 / 3.f), 1};
}

}  // namespace Orvane::ColorUtil
