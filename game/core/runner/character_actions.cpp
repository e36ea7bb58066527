// What a tap does: a jump, or inside a sign a turn or the super jump.
#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/state/events/event_bus.h"
#include "framework/ui/vibration/vibration_control.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "game/core/signs/sign_turn.h"
#include "game/core/track/track_builder.h"

using namespace Engine;
using namespace Orvane;

// Signs may overlap: entering a second one switches the first off before it takes its place. A
// nextDir_ of -1 with a current sign marks one that is no SignTurn, and OnAction then starts the
// super jump.
void CharacterControl::OnSignActionStart(SignActionBase& sign) {
  LeaveSign();
  currSign_ = sign;
  sign.SetOn();
  nextDir_ = currSign_.As<SignTurn>() ? sign.GetDirectionIndex() : -1;
}

void CharacterControl::OnSignActionEnd(SignActionBase& sign) {
  // If sign B has replaced sign A, the end of A must not switch B off. The same test ignores the
  // end of a sign already used.
  if (&sign == currSign_.get()) LeaveSign();
}

void CharacterControl::LeaveSign() {
  if (currSign_) currSign_->SetOff();
  currSign_ = nullptr;
  nextDir_ = -1;
}

// Unlike LeaveSign, this does not call SetOff on the sign. The position is read first, while
// currSign_ is still set.
void CharacterControl::UseSign() {
  EventBusSystem::EventBus::Dispatch(InGameEffectType::SignPress, currSign_->transform().position());
  currSign_->DestroyCollider();
  currSign_ = nullptr;
  nextDir_ = -1;
}

void CharacterControl::OnAction() {
  if (!currSign_) return OnActionJump();
  nextDir_ == -1 ? OnActionSuperJump() : OnActionTurn();
}

// Which jump a tap would start: the first, the second, or 0 for none.
int CharacterControl::NextJump() const {
  if (isGrounded()) return 1;
  // By default a runner that has left an edge without jumping gets jump 2, and the count of 2 then
  // rules out another. With canNormalJumpOnAir it gets jump 1 and may still double jump.
  if (jumpCount_ == 0 && config.canJumpWhenFalling) return config.canNormalJumpOnAir ? 1 : 2;
  return jumpCount_ == 1 && config.canDoubleJump ? 2 : 0;
}

void CharacterControl::OnActionJump() {
  const int jump = NextJump();
  if (jump == 0) return;
  actState_ = CharacterActionState::JumpStarted;
  jumpCount_ = jump;
  Play(jump == 1 ? CharacterAnimationType::Jump : CharacterAnimationType::Jump2);
}

void CharacterControl::OnActionTurn() {
  // Held here because UseSign clears both currSign_ and nextDir_, and so has to follow the turn
  // and the check point.
  const Ref<SignTurn> sign = currSign_.As<SignTurn>();
  steering.Turn(transform(), nextDir_, sign->transform().position());
  // A scale of 1 becomes 1.05, while 4.13 stops at the limit of 4.15.
  SetSpeedScale(std::min(config.speedScaleIncrLimit, speedScale_ + config.speedScaleIncrAmount));
  if (sign->isCheckPoint) checkPoints_.push_back(sign->info());
  UseSign();
  VibrationControl::Vibrate(VibrationStyle::SELECTION);
}

void CharacterControl::OnActionSuperJump() {
  UseSign();
  actState_ = CharacterActionState::SuperJump;
  Play(CharacterAnimationType::Fly);

  Transform& self = transform();
  const Vector3 start = Game::track->worldStartPos();
  // Whole spins added to the yaw leave the final heading equal to that of the world's start.
  const Vector3 spun = Game::track->worldStartRot() + Vector3(0, config.superJumpRotation * 360, 0);
  const float duration = config.superJumpDuration, half = duration / 2;
  // X and Z run evenly for the whole flight while Y takes one half up and one half down. With the
  // defaults the runner rises for 0.8 seconds to 2 cells above the landing height, then sinks for
  // 0.8.
  tweenSuperJump =
      Tweens::Sequence(this)
          .Insert(0, Tweens::LocalMoveX(self, start.x, duration).SetEase(Ease::Linear))
          .Insert(0, Tweens::LocalMoveZ(self, start.z, duration).SetEase(Ease::Linear))
          .Insert(0, Tweens::LocalMoveY(self, start.y + config.superJumpHeight, half).SetEase(Ease::SineOut))
          .Insert(half, Tweens::LocalMoveY(self, start.y, half).SetEase(Ease::SineIn))
          .Insert(0, Tweens::LocalRotate(self, spun, duration).SetEase(Ease::Linear))
          .OnComplete([this] { OnEndSuperJump(); });

  // The level rises at take-off; only the check points and the movement wait for the landing.
  GameData::instance().IncrLevel();
  Game::SetMode(GameMode::Game);
}

void CharacterControl::OnEndSuperJump() {
  tweenSuperJump = nullptr;
  // Replaces the whole list, so that a continue cannot lead back to the world left behind.
  checkPoints_ = {Game::track->firstSignInfo()};
  ResetMoveParameters();
}
