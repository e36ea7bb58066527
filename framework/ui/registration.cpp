#include "framework/ui/registration.h"

#include "engine/scene/catalogue.h"
#include "framework/ui/sound/sound_play_single.h"
#include "framework/ui/sound/sound_volume_changer.h"
#include "framework/ui/vibration/shake_detector.h"

namespace Orvane {

void RegisterUiClasses() { Engine::Catalogue::AddComponents<SoundPlaySingle, SoundVolumeChanger, ShakeDetector>(); }

}  // namespace Orvane
