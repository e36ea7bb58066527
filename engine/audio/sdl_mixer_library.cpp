/*
 * Fills the function table at run time, looking up each listed mixer function under its own name.
 */
#include "engine/audio/sdl_mixer_library.h"

#include "engine/host/shared_library.h"

namespace Engine {

bool SdlMixerLibrary::Open() {
  SharedLibrary library({"libSDL2_mixer-2.0.so.0"});
#define ENGINE_FIND(name) library.Find(#name, name);
  ENGINE_MIXER_FUNCTIONS(ENGINE_FIND)
#undef ENGINE_FIND
  return library.IsWhole("There will be no sound");
}

}  // namespace Engine
