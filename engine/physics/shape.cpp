#include "engine/physics/shape.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// A sweep has arrived when it is this close.
constexpr float kTouch = 1e-4f;

// The coordinates of a vector along the axes of the shape.
Vector3 InAxesOf(const Shape& shape, const Vector3& vector) {
  return {glm::dot(vector, shape.axes[0]), glm::dot(vector, shape.axes[1]), glm::dot(vector, shape.axes[2])};
}

Vector3 InWorld(const Shape& shape, const Vector3& local) {
  return shape.axes[0] * local.x + shape.axes[1] * local.y + shape.axes[2] * local.z;
}

// From a box about the origin to the point; zero inside it.
Vector3 Excess(const Vector3& point, const Vector3& halfSize) { return point - glm::clamp(point, -halfSize, halfSize); }

// The point of a segment that is nearest to a box about the origin. The distance is convex along the segment, so its
// slope says on which side that point lies.
Vector3 NearestOnSegment(Vector3 from, Vector3 to, const Vector3& halfSize) {
  const Vector3 along = to - from;
  const auto slope = [&](const Vector3& point) { return glm::dot(Excess(point, halfSize), along); };
  if (slope(from) >= 0) return from;
  if (slope(to) <= 0) return to;
  for (int i = 0; i < 20; ++i) {
    const Vector3 middle = (from + to) * 0.5f;
    const float slopeThere = slope(middle);
    if (slopeThere == 0) return middle;
    (slopeThere < 0 ? from : to) = middle;
  }
  return from;
}

// The shortest way out of a box about the origin, for a segment that reaches into it. Upwards wins a tie.
Separation WayOut(const Vector3& middle, const Vector3& halfSegment, const Vector3& halfSize) {
  const Vector3 gaps = glm::abs(middle) - glm::abs(halfSegment) - halfSize;
  const int axis = gaps.y >= std::max(gaps.x, gaps.z) ? 1 : gaps.x >= gaps.z ? 0 : 2;
  Vector3 normal(0);
  normal[axis] = middle[axis] < 0 ? -1 : 1;
  return {gaps[axis], normal};
}

float Reach(const Shape& box, const Vector3& axis) { return glm::dot(glm::abs(InAxesOf(box, axis)), box.halfSize); }

bool BoxesOverlap(const Shape& a, const Shape& b) {
  const auto separates = [&](const Vector3& axis) {
    return std::abs(glm::dot(b.center - a.center, axis)) > Reach(a, axis) + Reach(b, axis) + kTouch;
  };
  if (std::ranges::any_of(a.axes, separates) || std::ranges::any_of(b.axes, separates)) return false;
  for (const Vector3& edge : a.axes) {
    for (const Vector3& otherEdge : b.axes) {
      if (separates(glm::cross(edge, otherEdge))) return false;
    }
  }
  return true;
}

}  // namespace

Bounds Shape::bounds() const {
  const Vector3 reach =
      glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
  return {center - reach, center + reach};
}

Separation Separate(const Shape& round, const Shape& obstacle) {
  const Vector3 middle = InAxesOf(obstacle, round.center - obstacle.center);
  const Vector3 halfSegment = InAxesOf(obstacle, round.axes[1] * round.halfSize.y);
  const Vector3 nearest = NearestOnSegment(middle - halfSegment, middle + halfSegment, obstacle.halfSize);
  const Vector3 excess = Excess(nearest, obstacle.halfSize);
  const float distance = glm::length(excess);
  const Separation cores =
      distance > 1e-6f ? Separation{distance, excess / distance} : WayOut(middle, halfSegment, obstacle.halfSize);
  return {cores.gap - round.radius - obstacle.radius, InWorld(obstacle, cores.normal)};
}

// Newton's method on the gap. Between convex shapes the gap is convex along the way, so no step can jump the obstacle.
std::optional<SweepHit> Sweep(Shape round, const Vector3& direction, float length, Shape obstacle) {
  // Working about the obstacle keeps the precision, however far from the origin both are.
  const Vector3 start = round.center - std::exchange(obstacle.center, Vector3(0));
  SweepHit hit{0, Vector3(0)};
  for (int i = 0; i < 24; ++i) {
    round.center = start + direction * hit.distance;
    const auto [gap, normal] = Separate(round, obstacle);
    const float closing = -glm::dot(normal, direction);
    if (closing > 1e-4f) hit.normal = normal;
    if (gap < kTouch && (i > 0 || closing > 1e-4f)) break;
    if (closing <= 1e-4f) return std::nullopt;
    hit.distance += gap / closing;
    if (hit.distance > length) return std::nullopt;
  }
  return hit;
}

bool Overlap(const Shape& a, const Shape& b) {
  if (!a.hasBoxCore()) return Separate(a, b).gap <= 0;
  if (!b.hasBoxCore()) return Separate(b, a).gap <= 0;
  return BoxesOverlap(a, b);
}

}  // namespace Engine
