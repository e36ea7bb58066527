#pragma once

namespace Engine {

// Lets data name the classes of this folder.
void RegisterVideoClasses();

}  // namespace Engine
