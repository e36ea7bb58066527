#include "framework/services/registration.h"

#include "engine/scene/catalogue.h"

namespace Orvane {

void RegisterServiceClasses() {}

}  // namespace Orvane
