/*
 * Adds the audio component type and the audio config type to the scene catalogue.
 */
#include "engine/audio/registration.h"

#include "engine/audio/audio_config.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/catalogue.h"

namespace Engine {

void RegisterAudioClasses() {
  Catalogue::AddComponents<AudioSource>();
  Catalogue::AddConfigs<AudioConfig>();
}

}  // namespace Engine
