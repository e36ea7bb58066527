#include "engine/audio/registration.h"

#include "engine/scene/catalogue.h"

namespace Engine {

void RegisterAudioClasses() {}

}  // namespace Engine
