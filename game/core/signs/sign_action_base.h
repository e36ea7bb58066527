#pragma once

#include "engine/physics/collider.h"
#include "game/core/signs/sign_base.h"

// A sign that changes what a tap does while the runner is inside it. It is off when placed, on while the runner is
// inside, and destroyed once the runner has used it.
class SignActionBase : public SignBase, public Engine::TriggerListener {
 public:
  static void Describe(Engine::Fields<SignActionBase>& fields);

  void ApplyInfo(const MapObjectInfo& info) override;

  // Also enlarges the trigger, so that a late tap still counts.
  void SetOn();
  void SetOff();
  void DestroyCollider();

 protected:
  virtual void OnSignActionStart();
  virtual void OnSignActionEnd();

 private:
  void Wake() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

  Engine::Routine DoSetOn();
  void ShowLit(bool lit);
  void ShowDestroyed(bool shown);

  Engine::Ref<Engine::SceneObject> on, off, destroyed;  // the three looks
  bool useOnOff = false;
  float activeDelay = 0;  // seconds until it lights up
  Engine::Vector3 scaleUp{1.16f, 3, 1.16f};

  Engine::Ref<Engine::BoxCollider> col;
  Engine::Vector3 scaleUpCenter, scaleOrig, scaleOrigCenter;
  bool triggerEntered = false;
  Engine::RoutineHandle doSetOn;
};

// At a world's end: a tap throws the runner into the next world.
class SignJump : public SignActionBase {};
