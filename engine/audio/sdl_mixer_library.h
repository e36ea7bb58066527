#pragma once

#include <SDL_mixer.h>

#include "engine/host/shared_library.h"

#define ENGINE_MIXER_FUNCTIONS(X) \
  X(Mix_AllocateChannels)         \
  X(Mix_CloseAudio)               \
  X(Mix_FadeOutChannel)           \
  X(Mix_FreeChunk)                \
  X(Mix_FreeMusic)                \
  X(Mix_HaltChannel)              \
  X(Mix_LoadMUS)                  \
  X(Mix_LoadWAV)                  \
  X(Mix_OpenAudioDevice)          \
  X(Mix_Pause)                    \
  X(Mix_PauseMusic)               \
  X(Mix_PlayChannel)              \
  X(Mix_PlayMusic)                \
  X(Mix_Playing)                  \
  X(Mix_Quit)                     \
  X(Mix_Resume)                   \
  X(Mix_ResumeMusic)              \
  X(Mix_Volume)                   \
  X(Mix_VolumeMusic)

namespace Engine {

// The functions of SDL2_mixer that the engine calls. Linked in, its decoders would all load before main() and hold up
// the first frame.
struct SdlMixerLibrary {
  ENGINE_FUNCTION_TABLE(ENGINE_MIXER_FUNCTIONS, "There will be no sound", "libSDL2_mixer-2.0.so.0")
};

}  // namespace Engine
