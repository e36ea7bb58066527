/*
 * Notes a category's volume on enabling, replaces it, and puts the noted value back on disabling:
 * with the default volume, 0.8 becomes 0.3 and then 0.8 again.
 */
#include "framework/ui/sound/sound_volume_changer.h"

#include "engine/audio/audio_manager.h"
#include "framework/ui/sound/sound_util.h"

using namespace Engine;

namespace Orvane {

void SoundVolumeChanger::Describe(Fields<SoundVolumeChanger>& fields) {
  fields.Add("target", &SoundVolumeChanger::target)
      .Add("checkItemId", &SoundVolumeChanger::checkItemId)
      .Add("volume", &SoundVolumeChanger::volume);
}

void SoundVolumeChanger::OnEnable() {
  if (!target) return;
  volumeOrigin = AudioManager::GetCategoryVolume(target->categoryName);
  // A category at zero is left alone, and OnDisable repeats this test so that it does not write to
  // it either.
  if (volumeOrigin <= 0) return;
  if (checkItemId && !(SoundUtil::IsPlayingMusic() && SoundUtil::IsPlaying(*target))) return;
  AudioManager::SetCategoryVolume(target->categoryName, volume);
}

void SoundVolumeChanger::OnDisable() {
  if (target && volumeOrigin > 0) AudioManager::SetCategoryVolume(target->categoryName, volumeOrigin);
}

}  // namespace Orvane
