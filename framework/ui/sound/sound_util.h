#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/sound/sound_item_info.h"

namespace Orvane {

// The one entry for playing and stopping sounds. Fades are in seconds. Main thread only.
class SoundUtil {
 public:
  // They gate only the start of a sound, and leave alone what is playing.
  static inline bool useSFX = true;
  static inline bool useBGM = true;

  // The current music is left as it is; other music is cut off.
  static void Play(const SoundItemInfo& info, float volume = 1);

  // Any reference to music stops whatever music plays.
  static void Stop(const SoundItemInfo& info, float fadeOut = 0);
  static void StopMusic(float fadeOut = 0);

  static void Pause();
  static void Resume();

  static bool IsPlaying(const SoundItemInfo& info);
  static bool IsPlaying(std::string_view itemId);
  static bool IsPlayingMusic();

  static bool HasAudio(std::string_view categoryName, std::string_view itemId);
  static std::vector<std::string> GetCategoryNames();
  static std::vector<std::string> GetCategoryItemIds(std::string_view categoryName);
};

}  // namespace Orvane
