/*
 * Casts a ray by sweeping a point against the solid colliders near its path.
 */
#include "engine/physics/physics.h"

#include "engine/physics/broad_phase.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float length,
                                           LayerMask layers) {
  static std::vector<BroadPhase::Candidate> nearby;
  const Vector3 along = Normalized(direction);
  const Vector3 end = origin + along * length;
  // The corners are sorted, since a ray may run towards lower coordinates.
  BroadPhase::Find({glm::min(origin, end), glm::max(origin, end)}, BroadPhase::Kind::Solid, nearby);

  const Shape point{.center = origin};
  std::optional<RaycastHit> nearest;
  for (const auto& [collider, shape] : nearby) {
    if (!layers.Contains(collider->sceneObject().layer()) || Overlap(point, shape)) continue;
    // Each hit shortens the sweeps after it: once one is found at 3, a collider at 5 gives no hit.
    if (const auto hit = Sweep(point, along, nearest ? nearest->distance : length, shape)) {
      nearest = {collider, origin + along * hit->distance, hit->normal, hit->distance};
    }
  }
  return nearest;
}

}  // namespace Engine
