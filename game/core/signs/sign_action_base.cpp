/*
 * Keeps a sign's looks and its trigger box in step as it is placed, lit, put out and destroyed.
 * The trigger handlers change neither: they tell Game::character that the runner came or went.
 * Wake must have run before the other methods, as it finds the collider and records its original
 * size and centre, which SetOff restores.
 */
#include "game/core/signs/sign_action_base.h"

#include "engine/animation/clip_animation.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"

using namespace Engine;

void SignActionBase::Describe(Fields<SignActionBase>& fields) {
  fields.Add("on", &SignActionBase::on).Add("off", &SignActionBase::off).Add("destroyed", &SignActionBase::destroyed);
  fields.Add("useOnOff", &SignActionBase::useOnOff).Add("activeDelay", &SignActionBase::activeDelay);
  fields.Add("scaleUp", &SignActionBase::scaleUp);
}

void SignActionBase::Wake() {
  col = GetComponent<BoxCollider>();
  scaleOrig = col->size();
  scaleOrigCenter = col->center();
  // Half the enlarged height, so that the box stands on the sign's base: a height of 3 puts the
  // centre at 1.5 and the box spans 0 to 3.
  scaleUpCenter = {scaleOrigCenter.x, scaleUp.y * 0.5f, scaleOrigCenter.z};
}

void SignActionBase::ApplyInfo(const MapObjectInfo& info) {
  SignBase::ApplyInfo(info);
  // Undoes what DestroyCollider and SetOn left behind, so that an object placed again starts
  // fresh.
  ShowDestroyed(false);
  col->setEnabled(true);
  SetOff();
  triggerEntered = false;
}

void SignActionBase::SetOn() {
  if (useOnOff) {
    doSetOn.Stop();
    doSetOn = StartRoutine(DoSetOn());
  }
  // The trigger grows at once, even with useOnOff unset or the light still waiting for
  // activeDelay.
  col->setSize(scaleUp);
  col->setCenter(scaleUpCenter);
}

Routine SignActionBase::DoSetOn() {
  if (activeDelay > 0) co_yield WaitForSeconds(activeDelay);
  ShowLit(true);
}

void SignActionBase::SetOff() {
  doSetOn.Stop();
  ShowLit(false);
  col->setSize(scaleOrig);
  col->setCenter(scaleOrigCenter);
}

void SignActionBase::DestroyCollider() {
  // A DoSetOn still waiting would otherwise light the sign after its destruction.
  doSetOn.Stop();
  Show(on, false);
  Show(off, false);
  ShowDestroyed(true);
  col->setEnabled(false);
}

void SignActionBase::ShowLit(bool lit) {
  Show(on, lit);
  Show(off, !lit);
}

void SignActionBase::ShowDestroyed(bool shown) {
  Show(destroyed, shown);
  const Ref<ClipAnimation> animation = destroyed ? destroyed->GetComponent<ClipAnimation>() : nullptr;
  if (!animation) return;
  animation->Stop();
  if (shown) animation->Play();
}

void SignActionBase::OnTriggerEnter(Collider& other) {
  // Further enters are ignored until an exit clears the flag, so starts and ends alternate.
  if (IsRunner(other) && !std::exchange(triggerEntered, true)) OnSignActionStart();
}

void SignActionBase::OnTriggerExit(Collider& other) {
  if (IsRunner(other) && std::exchange(triggerEntered, false)) OnSignActionEnd();
}

void SignActionBase::OnSignActionStart() { Game::character->OnSignActionStart(*this); }
void SignActionBase::OnSignActionEnd() { Game::character->OnSignActionEnd(*this); }
