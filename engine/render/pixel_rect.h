/*
 * Integer rectangles that can be clipped to or merged with each other, where xMax() and yMax() lie
 * just past the last pixel.
 */
#pragma once

#include <algorithm>

namespace Engine {

// Whole pixels, from the bottom left.
struct PixelRect {
  bool empty() const { return width <= 0 || height <= 0; }
  int xMax() const { return x + width; }
  int yMax() const { return y + height; }

  // Apart, they give a size of 0, never a negative one: spans 0 to 4 and 6 to 10 give 4 - 6,
  // raised to 0.
  PixelRect Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::max(0, std::min(xMax(), other.xMax()) - left),
            std::max(0, std::min(yMax(), other.yMax()) - bottom)};
  }

  PixelRect Union(const PixelRect& other) const {
    // An empty rectangle adds nothing, wherever it lies.
    if (empty() || other.empty()) return empty() ? other : *this;
    const int left = std::min(x, other.x), bottom = std::min(y, other.y);
    return {left, bottom, std::max(xMax(), other.xMax()) - left, std::max(yMax(), other.yMax()) - bottom};
  }

  bool operator==(const PixelRect&) const = default;

  int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace Engine
