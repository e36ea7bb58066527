#pragma once

namespace Orvane {

// Lets data name the classes of this folder.
void RegisterServiceClasses();

}  // namespace Orvane
