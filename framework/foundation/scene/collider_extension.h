/*
 * Moves a collider's centre along one axis or by an offset, each time building a whole new vector
 * from the current one for setCenter.
 */
#pragma once

#include "engine/physics/collider.h"

// For box and sphere colliders alike.
namespace Orvane::ColliderExtension {

using Target = Engine::Ref<Engine::Collider>;

inline void SetCenterX(Target c, float v) { c->setCenter({v, c->center().y, c->center().z}); }
inline void SetCenterY(Target c, float v) { c->setCenter({c->center().x, v, c->center().z}); }
inline void SetCenterZ(Target c, float v) { c->setCenter({c->center().x, c->center().y, v}); }

inline void AddCenter(Target c, const Engine::Vector3& v) { c->setCenter(c->center() + v); }
// From a centre of (1, 2, 3), AddCenterX(c, 5) gives (6, 2, 3) and SetCenterX(c, 5) gives (5, 2,
// 3).
inline void AddCenterX(Target c, float v) { AddCenter(c, {v, 0, 0}); }
inline void AddCenterY(Target c, float v) { AddCenter(c, {0, v, 0}); }
inline void AddCenterZ(Target c, float v) { AddCenter(c, {0, 0, v}); }

}  // namespace Orvane::ColliderExtension
