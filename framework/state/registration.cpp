#include "framework/state/registration.h"

#include "engine/scene/catalogue.h"

namespace Orvane {

void RegisterStateClasses() {}

}  // namespace Orvane
