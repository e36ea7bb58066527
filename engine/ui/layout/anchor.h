#pragma once

#include "engine/core/data_node.h"
#include "engine/core/math.h"

namespace Engine {

// A point of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the bottom left to (1, 1).
Vector2 FractionOf(Pivot pivot);
Vector2 PointOf(const Rect& rect, Vector2 fraction);
inline Vector2 CenterOf(const Rect& rect) { return PointOf(rect, Vector2(0.5f)); }

// The least rectangle around both.
Rect Enclosing(const Rect& a, const Rect& b);
// Of no size when they lie apart.
Rect Intersection(const Rect& a, const Rect& b);
inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// What an area holds on to in the one above it: a point, or two or four of its sides.
enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  TopRow,  // rows are as wide as the area above
  Row,
  BottomRow,
  Column,  // as high as the area above
  Fill,
  None
};

// Distances inwards from four sides. In data: one number, [horizontal, vertical] or [left, bottom, right, top].
struct Margins {
  void Read(const DataNode& node);
  Rect Shrink(const Rect& rect) const;
  bool operator==(const Margins&) const = default;

  float left = 0, bottom = 0, right = 0, top = 0;
};

// Which point of the area above an anchor names, and along which axes it stretches.
struct AnchorRule {
  static AnchorRule Of(Anchor anchor);

  Vector2 fraction;
  bool stretchesX = false, stretchesY = false;
};

}  // namespace Engine
