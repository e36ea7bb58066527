#include "engine/physics/registration.h"

#include "engine/scene/catalogue.h"

namespace Engine {

void RegisterPhysicsClasses() {}

}  // namespace Engine
