#include "framework/ui/waypoints/random_waypoint.h"

#include <cmath>

#include "engine/core/random.h"

namespace Orvane::Waypoints {

using namespace Engine;

void RandomWaypoint::Describe(Fields<RandomWaypoint>& fields) {
  fields.Add("radiusX", &RandomWaypoint::radiusX)
      .Add("radiusY", &RandomWaypoint::radiusY)
      .Add("rotation", &RandomWaypoint::rotation);
}

Vector3 RandomWaypoint::GenerateRandomPoint() const {
  // The root spreads the points evenly over the area.
  const float reach = std::sqrt(Random::Range(0.0f, 1.0f));
  return PointAt(Random::Range(0.0f, 1.0f), reach);
}

std::vector<Vector3> RandomWaypoint::GetEllipsePoints() const {
  std::vector<Vector3> points;
  for (int i = 0; i <= ELLIPSE_RESOLUTION; ++i)
    points.push_back(PointAt(static_cast<float>(i) / ELLIPSE_RESOLUTION, 1));
  return points;
}

Vector3 RandomWaypoint::PointAt(float turns, float reach) const {
  const Vector3 inCircle = AngleAxis(360 * turns, kForward) * kRight * reach;
  return transform().position() + AngleAxis(rotation, kForward) * (inCircle * Vector3(radiusX, radiusY, 0));
}

}  // namespace Orvane::Waypoints
