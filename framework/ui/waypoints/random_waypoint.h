#pragma once

#include "engine/scene/scene_object.h"

namespace Orvane::Waypoints {

// Makes its waypoint stand for any point of an ellipse in the XY plane, drawn anew for each visit.
class RandomWaypoint : public Engine::Behaviour {
 public:
  static constexpr int ELLIPSE_RESOLUTION = 25;

  static void Describe(Engine::Fields<RandomWaypoint>& fields);

  Engine::Vector3 GenerateRandomPoint() const;

  // The outline, ending where it began.
  std::vector<Engine::Vector3> GetEllipsePoints() const;

  float radiusX = 0;
  float radiusY = 0;
  float rotation = 0;  // degrees about Z

 private:
  Engine::Vector3 PointAt(float turns, float reach) const;
};

}  // namespace Orvane::Waypoints
