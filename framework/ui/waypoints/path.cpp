/*
 * Turns waypoints into polylines that movers travel along. A mover calls StartNextPart, which
 * captures the point it is heading for and stores the polyline to it; GetPoint then reads
 * positions from that stored part. Captured points are kept for each mover, so two movers may head
 * for different spots in the same random waypoint.
 */
#include "framework/ui/waypoints/path.h"

#include <algorithm>

#include "engine/core/format.h"
#include "framework/ui/waypoints/bezier_approximation.h"
#include "framework/ui/waypoints/delay_waypoint.h"
#include "framework/ui/waypoints/random_waypoint.h"

namespace Orvane::Waypoints {

using namespace Engine;

namespace {

// Keeps rounding from carrying the fraction 1 past the end of a curve.
constexpr float kEndMargin = 0.001f;

Vector3 Towards(const Vector3& from, const Vector3& to, float distance) {
  return from + Normalized(to - from) * distance;
}

}  // namespace

void Path::Describe(Fields<Path>& fields) {
  fields.Add("waypoints", &Path::waypoints)
      .Add("bezierPoints", &Path::bezierPoints)
      .Add("isCurved", &Path::isCurved)
      .Add("linesCount", &Path::linesCount)
      .Add("color", &Path::color)
      .Add("isClosed", &Path::isClosed);
}

int Path::GetIndex(Ref<Transform> waypoint) const {
  const auto found = std::ranges::find(waypoints, waypoint);
  return found == waypoints.end() ? 0 : static_cast<int>(found - waypoints.begin());
}

bool Path::HasDelay(int index) const { return static_cast<bool>(waypoints.at(index)->GetComponent<DelayWaypoint>()); }

float Path::GetDelay(int index) const {
  // HasDelay has already checked the index, so plain indexing will do here.
  return HasDelay(index) ? waypoints[index]->GetComponent<DelayWaypoint>()->duration : 0;
}

Vector3 Path::GetHandle1(int index) const {
  // A missing handle counts as zero in the waypoint's own space, which puts it on the waypoint
  // itself.
  return waypoints.at(index)->TransformPoint(index < std::ssize(bezierPoints) ? bezierPoints[index] : Vector3(0));
}

// Mirrored through the waypoint: with the waypoint at (10, 0, 0) and the first handle at (13, 1,
// 0), the second is at (7, -1, 0).
Vector3 Path::GetHandle2(int index) const { return 2.0f * PositionOf(index) - GetHandle1(index); }

void Path::SetHandle1(int index, const Vector3& position) {
  // Only ever grows, and fills the gaps with zero handles, so handles already set are kept.
  bezierPoints.resize(std::max(bezierPoints.size(), waypoints.size()), Vector3(0));
  bezierPoints.at(index) = waypoints.at(index)->InverseTransformPoint(position);
}

Vector3 Path::GetHandle1(Mover mover, int index) const {
  // The shift is zero while the mover has captured nothing for this waypoint.
  return GetHandle1(index) + (Captured(mover, index) - PositionOf(index));
}

Vector3 Path::GetHandle2(Mover mover, int index) const {
  return GetHandle2(index) + (Captured(mover, index) - PositionOf(index));
}

Vector3 Path::CapturePosition(Mover mover, int index) {
  const Ref<RandomWaypoint> area = waypoints.at(index)->GetComponent<RandomWaypoint>();
  // A random waypoint gives a new point at each call. The stored one holds until the next capture,
  // so the part that leaves a waypoint starts where the one before it ended.
  return capturedPositions_[mover][index] = area ? area->GenerateRandomPoint() : PositionOf(index);
}

void Path::StartNextPart(Mover mover, int fromIndex, int toIndex, bool isForward) {
  // Has to come before GetPart, which reads the captured point as the end of the part.
  CapturePosition(mover, toIndex);
  moversParts_[mover] = GetPart(mover, fromIndex, toIndex, isForward);
  // Movers that no longer exist test as false, and their entries are dropped here so that the maps
  // do not grow without end.
  const auto isGone = [](const auto& entry) { return !entry.first; };
  std::erase_if(moversParts_, isGone);
  std::erase_if(capturedPositions_, isGone);
}

float Path::GetLength(Mover mover, int fromIndex, int toIndex, bool isForward) const {
  // Measured from the points captured so far. For a random waypoint, this matches the part being
  // travelled only once StartNextPart has captured its end.
  return BezierApproximation::GetLength(GetPart(mover, fromIndex, toIndex, isForward));
}

Vector3 Path::GetPoint(Mover mover, float time) const {
  // Throws when the mover has not started a part.
  const std::vector<Vector3>& part = moversParts_.at(mover);
  const float length = BezierApproximation::GetLength(part);
  // The fraction is not clamped here, so a time outside 0 to 1 runs past the ends of a straight
  // part.
  if (!isCurved) return Towards(part.front(), part.back(), time * length);

  // Walks the chords until the distance is used up. With chords of 60, 80 and 60, a time of 0.5
  // gives 0.499 * 200 = 99.8, which is 39.8 along the second.
  float remaining = std::max(0.0f, time - kEndMargin) * length;
  for (size_t i = 1; i < part.size(); ++i) {
    const float line = glm::distance(part[i - 1], part[i]);
    if (remaining <= line) return Towards(part[i - 1], part[i], remaining);
    remaining -= line;
  }
  throw std::out_of_range(Format("Get point error for time:{0}, remainedLength: {1}", time, remaining));
}

std::vector<Vector3> Path::GetPoints() const {
  if (waypoints.empty()) return {};
  std::vector<Vector3> points{PositionOf(0)};
  // A closed path has one more part, which the modulo leads from the last waypoint back to the
  // first. No mover is given, so the waypoints' own positions are used.
  for (int from = 0; from < waypointsCount() - (isClosed ? 0 : 1); ++from) {
    const std::vector<Vector3> part = GetPart(nullptr, from, (from + 1) % waypointsCount(), true);
    // Skips the first point of the part, which is the last one of the part before.
    points.insert(points.end(), part.begin() + 1, part.end());
  }
  return points;
}

// The waypoint's own position unless the mover has captured another.
Vector3 Path::Captured(Mover mover, int index) const {
  const auto captured = capturedPositions_.find(mover);
  const bool isKnown = captured != capturedPositions_.end() && captured->second.contains(index);
  return isKnown ? captured->second.at(index) : PositionOf(index);
}

std::vector<Vector3> Path::GetPart(Mover mover, int fromIndex, int toIndex, bool isForward) const {
  const Vector3 from = Captured(mover, fromIndex);
  const Vector3 to = Captured(mover, toIndex);
  if (!isCurved) return {from, to};
  // Going backwards swaps the handles at both ends, so that the mover retraces the same curve.
  const Vector3 leaving = isForward ? GetHandle1(mover, fromIndex) : GetHandle2(mover, fromIndex);
  const Vector3 arriving = isForward ? GetHandle2(mover, toIndex) : GetHandle1(mover, toIndex);
  return BezierApproximation::GetLines(from, leaving, to, arriving, linesCount);
}

}  // namespace Orvane::Waypoints
