#include "engine/ui/registration.h"

#include "engine/scene/catalogue.h"

namespace Engine {

void RegisterToolkitClasses() {}

}  // namespace Engine
