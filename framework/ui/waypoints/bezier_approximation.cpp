/*
 * Samples a cubic Bezier curve into points and measures the polyline through them. The length is
 * therefore that of the chords, which is never more than the curve's own, and comes closer with
 * more lines.
 */
#include "framework/ui/waypoints/bezier_approximation.h"

#include "framework/foundation/math/easing_util.h"

namespace Orvane::Waypoints::BezierApproximation {

using namespace Engine;

Vector3 GetPoint(const Vector3& point1, const Vector3& handle1, const Vector3& point2, const Vector3& handle2,
                 float t) {
  // Bezier3 wants both points before both handles, unlike the functions here.
  return EasingUtil::Bezier3(point1, point2, handle1, handle2, t);
}

std::vector<Vector3> GetLines(const Vector3& point1, const Vector3& handle1, const Vector3& point2,
                              const Vector3& handle2, int count) {
  std::vector<Vector3> lines{point1};
  // Only the inner points are computed; the ends are added as given, free of rounding. A count of
  // 4 samples 0.25, 0.5 and 0.75 and yields five points, while 1 or less yields just the two ends.
  for (int i = 1; i < count; ++i) {
    lines.push_back(GetPoint(point1, handle1, point2, handle2, static_cast<float>(i) / static_cast<float>(count)));
  }
  lines.push_back(point2);
  return lines;
}

float GetLength(std::span<const Vector3> lines) {
  float length = 0;
  // Starting at 1 makes the length 0 for no points or a single one.
  for (size_t i = 1; i < lines.size(); ++i) length += glm::distance(lines[i - 1], lines[i]);
  return length;
}

float GetLength(const Vector3& point1, const Vector3& handle1, const Vector3& point2, const Vector3& handle2,
                int linesCount) {
  return GetLength(GetLines(point1, handle1, point2, handle2, linesCount));
}

}  // namespace Orvane::Waypoints::BezierApproximation
