#pragma once

#include "engine/physics/collider.h"

namespace Orvane {

// What an editor keeps in order to simplify a collider's outline. It does nothing while the game runs.
class PolygonColliderOptimizer : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<PolygonColliderOptimizer>& fields) {
    fields.Add("coll", &PolygonColliderOptimizer::coll)
        .Add("paths", &PolygonColliderOptimizer::paths)
        .Add("tolerance", &PolygonColliderOptimizer::tolerance);
  }

  Engine::Ref<Engine::Collider> coll;
  std::vector<std::vector<Engine::Vector2>> paths;
  double tolerance = 0;
};

}  // namespace Orvane
