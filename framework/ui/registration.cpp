#include "framework/ui/registration.h"

#include "engine/scene/catalogue.h"
#include "framework/ui/animation/animation_end_listener.h"
#include "framework/ui/animation/animation_random_play.h"
#include "framework/ui/animation/animation_sequence.h"
#include "framework/ui/animation/animator_end_listener.h"
#include "framework/ui/material/material_cache_manager.h"
#include "framework/ui/screenshot/screen_shot_maker.h"
#include "framework/ui/sound/sound_play_single.h"
#include "framework/ui/sound/sound_volume_changer.h"
#include "framework/ui/vibration/shake_detector.h"
#include "framework/ui/waypoints/delay_waypoint.h"
#include "framework/ui/waypoints/path_renderers.h"
#include "framework/ui/waypoints/random_waypoint.h"
#include "framework/ui/waypoints/rigidbody_2d_mover.h"

namespace Orvane {

void RegisterUiClasses() {
  Engine::Catalogue::AddComponents<AnimationEndListener, AnimationRandomPlay, AnimationSequence, AnimatorEndListener>();
  Engine::Catalogue::AddComponents<Waypoints::Path, Waypoints::DelayWaypoint, Waypoints::RandomWaypoint,
                                   Waypoints::PathRenderer, Waypoints::RandomWaypointRenderer,
                                   Waypoints::WaypointsMover, Waypoints::Rigidbody2DMover>();
  Engine::Catalogue::AddComponents<MaterialCacheManager, ScreenShotMaker>();
  Engine::Catalogue::AddComponents<SoundPlaySingle, SoundVolumeChanger, ShakeDetector>();
}

}  // namespace Orvane
