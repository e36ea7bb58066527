#include "framework/foundation/registration.h"

#include "engine/scene/catalogue.h"

namespace Orvane {

void RegisterFoundationClasses() {}

}  // namespace Orvane
