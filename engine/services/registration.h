#pragma once

namespace Engine {

// Lets data name the classes of this folder.
void RegisterStandInClasses();

}  // namespace Engine
