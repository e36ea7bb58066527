/*
 * Enters the core's configs and components in the engine's catalogue, all through one function.
 * The classes are passed as template arguments, which is why the header of each has to be included
 * here. A new component of the core needs its include and a place in one of these lists.
 */
#include "game/core/registration.h"

#include "engine/scene/catalogue.h"
#include "game/core/effects/background_control.h"
#include "game/core/effects/bbbb.h"
#include "game/core/effects/blob_shadow.h"
#include "game/core/effects/camera_field_of_view_modifier.h"
#include "game/core/effects/counter_anim_control.h"
#include "game/core/effects/credit_object_fall.h"
#include "game/core/effects/in_game_sfx.h"
#include "game/core/effects/in_game_vfx.h"
#include "game/core/effects/particle_burst_control.h"
#include "game/core/effects/particle_sound_emittor.h"
#include "game/core/effects/pooled_effect.h"
#include "game/core/effects/top_distance_line.h"
#include "game/core/effects/vacuum_particles.h"
#include "game/core/game_settings.h"
#include "game/core/objects/item_coin.h"
#include "game/core/objects/item_speed.h"
#include "game/core/objects/map_block.h"
#include "game/core/objects/obstacles.h"
#include "game/core/runner/character_control.h"
#include "game/core/scenes/menu_scenes.h"
#include "game/core/scenes/scene_game.h"
#include "game/core/scenes/tutorial.h"
#include "game/core/signs/sign_door.h"
#include "game/core/signs/sign_gizmo.h"
#include "game/core/signs/sign_turn.h"
#include "game/core/signs/sign_tutorial.h"

void RegisterCoreClasses() {
  using Engine::Catalogue;
  // These two are shared tuning data, not behaviours on a scene object, and so go through a call
  // of their own.
  Catalogue::AddConfigs<GameSettings, CharacterConfig>();
  Catalogue::AddComponents<SceneSplash, SceneTitle, SceneGame, Tutorial>();
  // CreateModel looks for CharacterModel on the character's template, apart from the object that
  // carries CharacterControl.
  Catalogue::AddComponents<CharacterControl, CharacterModel>();
  // ItemBase and ObstacleBase are left out, as their own OnAction does nothing and the derived
  // classes stand in the list.
  Catalogue::AddComponents<MapObjectBase, MapBlock, ObstacleBreakable, ObstacleUnbreakable, ItemCoin, ItemSpeed>();
  Catalogue::AddComponents<SignTurn, SignJump, SignDoor, SignGizmo, SignTutorial, SignWall>();
  Catalogue::AddComponents<InGameSFX, InGameVFX, PooledEffect, BlobShadow, BackgroundControl, TopDistanceLine,
                           CounterAnimControl, CameraFieldOfViewModifier, CreditObjectFall, BBBB>();
  Catalogue::AddComponents<VacuumParticles, ParticleBurstControl, ParticleSoundEmittor>();
}
