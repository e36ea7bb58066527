#include "engine/render/registration.h"

#include "engine/scene/catalogue.h"

namespace Engine {

void RegisterRenderClasses() {}

}  // namespace Engine
