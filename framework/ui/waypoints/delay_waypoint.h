#pragma once

#include "engine/scene/scene_object.h"

namespace Orvane::Waypoints {

// Holds a mover that reaches this waypoint.
class DelayWaypoint : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<DelayWaypoint>& fields) { fields.Add("duration", &DelayWaypoint::duration); }

  float duration = 0;  // seconds of game time
};

}  // namespace Orvane::Waypoints
