#include "game/screens/registration.h"

#include "engine/scene/catalogue.h"

void RegisterScreenClasses() {}
