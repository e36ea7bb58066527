#pragma once

#include <vector>

#include "engine/physics/character_mover.h"
#include "engine/tween/tween.h"
#include "game/core/g.h"
#include "game/core/run_events.h"
#include "game/core/runner/character_config.h"
#include "game/core/runner/character_model.h"
#include "game/core/runner/follow_camera.h"
#include "game/core/runner/steering.h"
#include "game/core/track/map_object_info.h"

class SignActionBase;

// Door behaves like Running. Idle and Falling are never entered.
enum class CharacterActionState { Door, Idle, Running, JumpStarted, Jumping, Falling, SuperJump };

// The runner. It hears of taps, pauses and continues only through the run's events, and reports its death the same way.
// character_control.cpp holds its life, character_movement.cpp each frame's move, character_actions.cpp the taps.
class CharacterControl : public Engine::Behaviour, public Engine::MoverListener {
 public:
  static void Describe(Engine::Fields<CharacterControl>& fields);

  bool ready() const { return ready_; }
  bool isPlaying() const { return ready_ && !G::isPaused; }
  bool isDead() const { return isDead_; }  // until a continue
  bool willDie() const { return transform().position().y < config.controlLimit; }
  bool canControl() const { return !willDie() && actState_ != CharacterActionState::SuperJump; }
  bool isGrounded() const;
  CharacterActionState actState() const { return actState_; }
  int jumpCount() const { return jumpCount_; }  // since the last landing
  int GetDirectionIndex() const { return steering.currDir(); }

  // In cells a second.
  float forwardSpeed() const;
  float upwardSpeed() const;

  // The sign that a tap would use, and the direction that it would turn to: -1 unless it is a turn sign.
  Engine::Ref<SignActionBase> currSign() const { return currSign_; }
  int nextDir() const { return nextDir_; }

  // The start of the current world, and then each checkpoint sign that was used in it.
  const std::vector<MapObjectInfo>& checkPoints() const { return checkPoints_; }

  float speedScale() const { return speedScale_; }
  void SetSpeedScale(float scale);
  // Takes away that share of the scale, down to 1.
  void DecrSpeedScale(float amount);

  bool Equals(const Engine::Collider& collider) const { return &collider == cc.get(); }
  void Show() { model->Show(); }
  void Hide() { model->Hide(); }
  void Play(CharacterAnimationType type) { model->Play(type); }

  void ResetMoveParameters();
  void UpdateCamera(bool forceUpdate);

  // The entrance: the door has opened; the walk out has ended; the countdown has ended.
  void OnShowIn();
  void OnEndShowIn();
  void OnStartRun();

  void OnSignActionStart(SignActionBase& sign);
  void OnSignActionEnd(SignActionBase& sign);
  void OnHitObstacle() { OnDeath(InGameEffectType::DeathHit); }

 private:
  void Wake() override;
  void Update() override;
  void LateUpdate() override;
  void OnMoverContact(const Engine::MoverContact& contact) override;

  void CreateModel();
  bool CanUseTrail() const;
  void OnChangeAnimationState();
  void OnInGameEvent(InGameEventType event);
  void OnPause();
  void OnResume();
  void OnDeath(InGameEffectType cause);
  void ShakeCamera();
  void OnContinue();

  bool isJumping() const;
  void ReportProgress();
  void Land();

  void OnAction();
  void OnActionJump();
  int NextJump() const;
  void OnActionTurn();
  void OnActionSuperJump();
  void OnEndSuperJump();
  void UseSign();
  void LeaveSign();

  Engine::Ref<Engine::Transform> body;  // holds the model
  Engine::Ref<Engine::Transform> tail;  // the ray that keeps the runner standing a little past an edge starts here
  Engine::Ref<Engine::Transform> trail;
  FollowCamera camera;

  const CharacterConfig& config = CharacterConfig::instance();
  Engine::Ref<Engine::CharacterMover> cc;
  Engine::Ref<CharacterModel> model;
  Steering steering;

  bool ready_ = false;
  bool isDead_ = false;
  CharacterActionState actState_ = CharacterActionState::Door;
  float speedScale_ = 1;
  int jumpCount_ = 0;
  float lastUpwardSpeed = 0;

  Engine::Ref<SignActionBase> currSign_;
  int nextDir_ = -1;
  std::vector<MapObjectInfo> checkPoints_;
  Engine::Tween tweenSuperJump;
};

// Whether the collider is that of the run's runner.
bool IsRunner(const Engine::Collider& collider);
