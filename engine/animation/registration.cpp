#include "engine/animation/registration.h"

#include "engine/scene/catalogue.h"

namespace Engine {

void RegisterAnimationClasses() {}

}  // namespace Engine
