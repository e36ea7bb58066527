#include "engine/video/registration.h"

#include "engine/scene/catalogue.h"

namespace Engine {

void RegisterVideoClasses() {}

}  // namespace Engine
