/*
 * Enters the concrete physics components in the catalogue; Collider is abstract and stays out.
 */
#include "engine/physics/registration.h"

#include "engine/physics/body_2d.h"
#include "engine/physics/character_mover.h"
#include "engine/scene/catalogue.h"

namespace Engine {

void RegisterPhysicsClasses() { Catalogue::AddComponents<Body2D, BoxCollider, CharacterMover, SphereCollider>(); }

}  // namespace Engine
