#pragma once

#include "engine/scene/scene_object.h"
#include "framework/ui/sound/sound_item_info.h"

namespace Orvane {

// Holds the category of its target at another volume for as long as it is enabled.
class SoundVolumeChanger : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<SoundVolumeChanger>& fields);

  std::optional<SoundItemInfo> target;
  bool checkItemId = false;  // only while the target itself plays
  float volume = 0.3f;       // absolute, not a factor
  float volumeOrigin = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Orvane
