#include "engine/audio/sdl_mixer_library.h"

#include "engine/core/log.h"
#include "engine/host/shared_library.h"

namespace Engine {

bool SdlMixerLibrary::Open() {
  constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";
  const SharedLibrary library(kFile);
  bool isWhole = true;
#define ENGINE_FIND(name) isWhole = isWhole && library.Find(#name, name);
  ENGINE_MIXER_FUNCTIONS(ENGINE_FIND)
#undef ENGINE_FIND

  if (!isWhole) Log::Warning("There will be no sound until {0} is installed.", kFile);
  return isWhole;
}

}  // namespace Engine
