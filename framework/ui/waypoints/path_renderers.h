#pragma once

#include "engine/scene/scene_object.h"

namespace Orvane::Waypoints {

// On waking, hands the Path of its object to the object's LineRenderer.
class PathRenderer : public Engine::Behaviour {
  void Wake() override;
};

// On waking, hands the ellipse of its object's RandomWaypoint to the object's LineRenderer.
class RandomWaypointRenderer : public Engine::Behaviour {
  void Wake() override;
};

}  // namespace Orvane::Waypoints
