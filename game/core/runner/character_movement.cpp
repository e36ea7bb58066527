// The runner's frame: speeds, the move, landing and falling.
#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "framework/foundation/math/quaternion_extension.h"
#include "framework/state/events/event_bus.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "game/core/track/game_util.h"
#include "game/core/track/track_builder.h"

using namespace Engine;
using namespace Orvane;
using State = CharacterActionState;

bool CharacterControl::isGrounded() const {
  if (cc->isGrounded()) return true;
  // The ray starts tailOffsetUp above the tail and can still answer yes when the mover does not.
  // LateUpdate asks the mover alone before it calls Land, so the ray never ends a jump.
  return config.useTailOffset &&
         Physics::Raycast(tail->position() + kUp * config.tailOffsetUp, -kUp, config.tailOffsetDown);
}

bool CharacterControl::isJumping() const { return actState_ == State::JumpStarted || actState_ == State::Jumping; }

float CharacterControl::forwardSpeed() const {
  // In a jump the air speed applies even while the ground is still underfoot. The limit caps the
  // scaled speed, so beyond speedLimit / speed a higher scale adds nothing.
  if (!isJumping() && isGrounded()) return std::min(config.speedLimit, config.speed * speedScale_);
  return std::min(config.airSpeedLimit, config.airSpeed * speedScale_);
}

float CharacterControl::upwardSpeed() const {
  const float takeOff = jumpCount_ == 1 ? config.jumpSpeed1 : config.jumpSpeed2;
  // The take-off speed replaces whatever speed was left, so a second jump rises as strongly out of
  // a fall as out of a climb.
  const float speed = actState_ == State::JumpStarted ? takeOff : lastUpwardSpeed;
  if (!isGrounded()) return speed - config.fallSpeed * Time::deltaTime();
  // A jump keeps its speed on the ground, or the take-off would be zeroed before the runner had
  // left it.
  return config.resetFallSpeedOnGround && !isJumping() ? 0 : speed;
}

void CharacterControl::SetSpeedScale(float scale) {
  speedScale_ = scale;
  model->SetSpeed(scale);
}

void CharacterControl::DecrSpeedScale(float amount) {
  // A scale of 2 and an amount of 0.25 give 1.5; an amount of 0.75 would give 0.5, which is raised
  // to 1.
  SetSpeedScale(std::max(1.f, speedScale_ - speedScale_ * amount));
}

void CharacterControl::ResetMoveParameters() {
  transform().setLocalRotation(QuaternionExtension::To90(transform().localRotation()));
  // Reads the rotation set just above, so the two lines must keep this order.
  steering.Reset(transform().localRotation());
  lastUpwardSpeed = 0;
  jumpCount_ = 0;
  EventBusSystem::EventBus::Dispatch(InGameEventType::ResetTouchAction);
  model->Stop();
  Play(CharacterAnimationType::Run);
  actState_ = State::Running;
}

void CharacterControl::Update() {
  if (!isPlaying() || actState_ == State::SuperJump) return;
  Vector3 moveDirection = steering.Steer(transform());
  moveDirection *= forwardSpeed();
  // Set after the scaling, so that forwardSpeed does not multiply the height. The stored value is
  // what the next frame's fall starts from.
  moveDirection.y = lastUpwardSpeed = upwardSpeed();
  cc->Move(moveDirection * Time::deltaTime());
  // Only after the move, so that upwardSpeed uses the take-off speed for one frame.
  if (actState_ == State::JumpStarted) actState_ = State::Jumping;
}

void CharacterControl::OnMoverContact(const MoverContact& contact) {
  if (contact.collider.sceneObject().tag() == "Block") OnDeath(InGameEffectType::DeathHit);
}

void CharacterControl::LateUpdate() {
  if (!isPlaying()) return;
  UpdateCamera(false);
  if (!willDie()) ReportProgress();
  // The state becomes Jumping only after the take-off move, so the ground that the runner leaves
  // is not taken for a landing before it.
  if (actState_ == State::Jumping && cc->isGrounded()) Land();
  if (transform().position().y < config.deathZone) OnDeath(InGameEffectType::DeathFall);
}

void CharacterControl::UpdateCamera(bool forceUpdate) {
  if (forceUpdate) return camera.SnapTo(transform().position());
  camera.Follow(transform().position(), actState_ == State::SuperJump);
}

void CharacterControl::ReportProgress() {
  const Vector3 position = transform().localPosition();
  GameData::instance().SetDistance(FloorToInt(GameUtil::CalcDistance(position)));
  Game::track->CheckVisible(RoundToInt(position.x));
}

void CharacterControl::Land() {
  actState_ = State::Running;
  jumpCount_ = 0;
  Play(CharacterAnimationType::Run);
}
