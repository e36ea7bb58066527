#pragma once

namespace Engine {

// Lets data name every class of the engine.
void RegisterEngineClasses();

}  // namespace Engine
