#include "framework/ui/registration.h"

#include "engine/scene/catalogue.h"

namespace Orvane {

void RegisterUiClasses() {}

}  // namespace Orvane
