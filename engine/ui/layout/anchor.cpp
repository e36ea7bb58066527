/*
 * Does the rectangle arithmetic of the layout: fractions to points, unions, overlaps, margins and
 * the rule for each anchor. Fractions and rectangles count from the bottom left.
 */
#include "engine/ui/layout/anchor.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace Engine {

Vector2 FractionOf(Pivot pivot) {
  // Pivots are numbered by rows from the top left. Number 5 is row 1, column 2, which gives the
  // fraction {1, 0.5}, the middle of the right edge.
  const int row = static_cast<int>(pivot) / 3, column = static_cast<int>(pivot) % 3;
  return {column * 0.5f, 1 - row * 0.5f};
}

Vector2 PointOf(const Rect& rect, Vector2 fraction) {
  return {rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y};
}

Rect Enclosing(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.xMax(), b.xMax()) - left, std::max(a.yMax(), b.yMax()) - bottom};
}

Rect Intersection(const Rect& a, const Rect& b) {
  // Without this check, rectangles that lie apart would give a negative width or height.
  if (!Overlap(a, b)) return {};
  const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  return {left, bottom, std::min(a.xMax(), b.xMax()) - left, std::min(a.yMax(), b.yMax()) - bottom};
}

void Margins::Read(const DataNode& node) {
  const bool isPair = node.isList() && node.items().size() == 2;
  // A pair is read twice, so 8 and 4 become 8, 4, 8, 4; anything else is read as four values.
  const Vector4 sides = isPair ? Vector4(ReadValue<Vector2>(node), ReadValue<Vector2>(node)) : ReadValue<Vector4>(node);
  *this = {sides.x, sides.y, sides.z, sides.w};
}

Rect Margins::Shrink(const Rect& rect) const {
  // From a width of 100, margins of 10 left and 20 right leave 70, starting 10 further in. Nothing
  // stops the size from going below zero.
  return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - bottom - top};
}

AnchorRule AnchorRule::Of(Anchor anchor) {
  switch (anchor) {
    case Anchor::TopRow: return {FractionOf(Pivot::Top), true, false};
    case Anchor::Row: return {FractionOf(Pivot::Center), true, false};
    case Anchor::BottomRow: return {FractionOf(Pivot::Bottom), true, false};
    case Anchor::Column: return {FractionOf(Pivot::Center), false, true};
    case Anchor::Fill: return {FractionOf(Pivot::Center), true, true};
    case Anchor::None: return {};
    // The cast holds only while the point anchors and the pivots have equal numbers, so neither
    // enum can be reordered alone.
    default: return {FractionOf(static_cast<Pivot>(anchor))};  // the nine points come in the same order
  }
}

}  // namespace Engine
