#include "game/core/registration.h"

#include "engine/scene/catalogue.h"

void RegisterCoreClasses() {}
