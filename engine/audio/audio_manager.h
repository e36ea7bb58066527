#pragma once

#include <span>
#include <string_view>

#include "engine/audio/audio_config.h"

namespace Engine {

// Plays the items of config/AudioConfig.json by their ids: any number of effects, and one piece of music. It outlasts
// scenes and ignores the time scale. An unknown id or category does nothing. Fades are in seconds. Main thread only.
class AudioManager {
 public:
  // Asking for an item twice in one frame plays it once.
  static void Play(std::string_view itemId, float volume = 1);
  static void Stop(std::string_view itemId, float fadeOut = 0);
  // True of a paused or fading sound too.
  static bool IsPlaying(std::string_view itemId);

  // Cuts off whatever is on the music channel.
  static void PlayMusic(std::string_view itemId, float volume = 1);
  static void StopMusic(float fadeOut = 0);
  // Null when there is none. Music that is fading out is no longer current.
  static const AudioItem* currentMusic();

  // These reach the sounds that are under way; one that starts later plays as usual.
  static void PauseAll(float fadeOut = 0);
  static void ResumeAll(float fadeIn = 0);

  // 0 for an unknown category. A change also reaches what is playing.
  static float GetCategoryVolume(std::string_view name);
  static void SetCategoryVolume(std::string_view name, float volume);

  static std::span<const AudioCategory> categories();
  static const AudioCategory* FindCategory(std::string_view name);
  static const AudioCategory* FindCategoryOf(std::string_view itemId);
};

}  // namespace Engine
