// The runner's life: entrance, pause, death and continue.
#include "game/core/runner/character_control.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/foundation/scene/template_util.h"
#include "framework/state/events/event_bus.h"
#include "framework/state/events/event_bus_extension.h"
#include "framework/ui/tween/tweener_util.h"
#include "framework/ui/vibration/vibration_control.h"
#include "game/core/constants.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"
#include "game/core/track/track_builder.h"

using namespace Engine;
using namespace Orvane;
using namespace Orvane::EventBusSystem;

namespace {

InGameEffectType EffectOf(CharacterAnimationType animation) {
  // There is no default case, so a compiler can warn when a new animation is not handled. Cry
  // leaves the switch and gets the death effect below.
  switch (animation) {
    case CharacterAnimationType::Pause: return InGameEffectType::CharacterIdle;
    case CharacterAnimationType::Run: return InGameEffectType::CharacterRun;
    case CharacterAnimationType::Jump: return InGameEffectType::CharacterJump;
    case CharacterAnimationType::Jump2: return InGameEffectType::CharacterJump2;
    case CharacterAnimationType::Fly: return InGameEffectType::CharacterSuperJump;
    case CharacterAnimationType::Cry: break;
  }
  return InGameEffectType::CharacterDead;
}

}  // namespace

// The null test also serves the trigger handlers, which use Game::character right after this
// returns true.
bool IsRunner(const Collider& collider) { return Game::character && Game::character->Equals(collider); }

void CharacterControl::Describe(Fields<CharacterControl>& fields) {
  fields.Add("body", &CharacterControl::body).Add("tail", &CharacterControl::tail);
  fields.Add("trail", &CharacterControl::trail).Add("camera", &CharacterControl::camera);
}

void CharacterControl::Wake() {
  cc = GetComponent<CharacterMover>();
  camera.Attach(Camera::main()->transform());
  // The binding lasts as long as the scene object, so events still arrive while the runner is dead
  // and OnInGameEvent has to sort them.
  EventBusExtension::BindUntilDestroy(sceneObject(), {this, &CharacterControl::OnInGameEvent});
  CreateModel();
  Play(CharacterAnimationType::Pause);
  Hide();
}

void CharacterControl::CreateModel() {
  Ref<SceneObject> original = TemplateUtil::Load(GameData::instance().GetCharacterTemplateName());
  // A chosen character whose template does not load is replaced by the initial one. That template
  // has to exist, since nothing stands in for it.
  if (!original) original = TemplateUtil::Load(GameData::GetCharacterTemplateName(Constants::INITIAL_CHARACTER_ID));

  model = SceneObject::Instantiate(*original, body).GetComponent<CharacterModel>();
  // Clears the template's own offset, rotation and scale, so that the model sits exactly on the
  // body.
  model->transform().setLocalPosition({});
  model->transform().setLocalRotation({});
  model->transform().setLocalScale(Vector3(1));
  model->Init(trail, [this] { return CanUseTrail(); });
  model->onChangeState.Set(this, [this] { OnChangeAnimationState(); });
}

bool CharacterControl::CanUseTrail() const {
  // The super jump keeps the trail whatever ready_ says; otherwise the trail needs a running
  // runner that is not about to die.
  return actState_ == CharacterActionState::SuperJump || (ready_ && !willDie());
}

void CharacterControl::OnChangeAnimationState() {
  EventBus::Dispatch(EffectOf(model->animType()), transform().position());
}

void CharacterControl::OnShowIn() {
  Show();
  Play(CharacterAnimationType::Run);
}

void CharacterControl::OnEndShowIn() {
  // This first entry gives OnContinue a check point even when the runner dies before passing
  // another.
  checkPoints_.push_back(Game::track->firstSignInfo());
  steering.Reset(transform().rotation());
  Play(CharacterAnimationType::Pause);
}

void CharacterControl::OnStartRun() {
  ready_ = true;
  Play(CharacterAnimationType::Run);
}

void CharacterControl::OnInGameEvent(InGameEventType event) {
  // Must come before the test of isDead_, since a continue is meant for a dead runner. The other
  // events are dropped until then, so a tap or a pause during the death flow changes nothing here.
  if (event == InGameEventType::GameContinue) return OnContinue();
  if (isDead_) return;
  switch (event) {
    case InGameEventType::GamePause: return OnPause();
    case InGameEventType::GameResume: return OnResume();
    case InGameEventType::TouchAction: return OnAction();
    default: return;
  }
}

void CharacterControl::OnPause() {
  ready_ = false;
  tweenSuperJump.Pause();
  model->OnPause();
}

void CharacterControl::OnResume() {
  ready_ = true;
  tweenSuperJump.Play();
  model->OnResume();
}

void CharacterControl::OnDeath(InGameEffectType cause) {
  // The first cause wins. Further calls before a continue return here, so one death flushes the
  // money and schedules GameOver only once.
  if (std::exchange(isDead_, true)) return;
  EventBus::Dispatch(cause);
  ready_ = false;
  tweenSuperJump.Kill();
  Play(CharacterAnimationType::Cry);
  // Flushed before either event goes out, so listeners to WillGameOver and GameOver find the money
  // already handled.
  GameData::instance().FlushInGameMoney();
  EventBus::Dispatch(InGameEventType::WillGameOver);

  const GameSettings& settings = GameSettings::instance();
  if (settings.deathCamShakeDelay > 0) {
    TweenerUtil::DelayedCall(this, settings.deathCamShakeDelay, [this] { ShakeCamera(); });
  } else {
    ShakeCamera();
  }
  // With the defaults the shake lasts 0.8 seconds and GameOver follows after 1. If the shake's
  // delay and duration together exceed deathFlowDuration, the shake is still running when GameOver
  // arrives.
  TweenerUtil::DelayedCall(this, settings.deathFlowDuration, [] { EventBus::Dispatch(InGameEventType::GameOver); });
  VibrationControl::Vibrate(VibrationStyle::FAILURE);
}

void CharacterControl::ShakeCamera() {
  const GameSettings& settings = GameSettings::instance();
  Tweens::ShakePosition(camera.transform(), settings.deathCamShakeDuration, settings.deathCamShakeStrength,
                        settings.deathCamShakeVibrato);
}

// The runner then waits for the resume countdown.
void CharacterControl::OnContinue() {
  constexpr size_t kCheckPointsBack = 3;
  // Takes the third check point from the end, or the first if there are fewer: of 5 it takes index
  // 2, of 2 index 0. The reference points into checkPoints_, so the list must not change before
  // BuildFromCheckPoint has used it.
  const MapObjectInfo& checkPoint =
      checkPoints_.at(checkPoints_.size() - std::min(checkPoints_.size(), kCheckPointsBack));
  // Has to be cleared here, or OnInGameEvent would drop the GameResume that sets ready_ again.
  isDead_ = false;
  // A runner that died inside a sign would otherwise keep it, and the next tap would act on that
  // sign instead of jumping.
  LeaveSign();
  transform().setLocalPosition(checkPoint.pos);
  transform().setLocalEulerAngles(checkPoint.rot);
  Game::track->BuildFromCheckPoint(checkPoint);

  ResetMoveParameters();
  DecrSpeedScale(GameSettings::instance().continueSpeedScaleDecr);
  Play(CharacterAnimationType::Pause);
  // Follows the move, so that the camera is updated for the runner's new place.
  UpdateCamera(true);
}
