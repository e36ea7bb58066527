#include "engine/audio/sdl_mixer_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace Engine {

bool SdlMixerLibrary::Open() {
  constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";
  void* const library = dlopen(kFile, RTLD_LAZY);
  bool isWhole = library != nullptr;
#define ENGINE_FIND(name) isWhole = isWhole && (name = reinterpret_cast<decltype(name)>(dlsym(library, #name)));
  ENGINE_MIXER_FUNCTIONS(ENGINE_FIND)
#undef ENGINE_FIND

  if (!isWhole) Log::Warning("There will be no sound until {0} is installed.", kFile);
  return isWhole;
}

}  // namespace Engine
