/*
 * Plays the run's entrance as a chain of animation callbacks: ShowIn opens the door, WalkOut moves
 * the character, and LetGo frees it and reports the end. The camera's shake runs beside this chain
 * in its own routine and does not hold it up.
 */
#include "game/core/signs/sign_door.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/core/runner/character_control.h"

using namespace Engine;

void SignDoor::Describe(Fields<SignDoor>& fields) {
  fields.Add("animDoor", &SignDoor::animDoor).Add("animCharacterShowIn", &SignDoor::animCharacterShowIn);
  fields.Add("pivotCharacterShowIn", &SignDoor::pivotCharacterShowIn);
  fields.Add("delay", &SignDoor::delay).Add("duration", &SignDoor::duration);
  fields.Add("strength", &SignDoor::strength).Add("vibrato", &SignDoor::vibrato);
}

void SignDoor::ShowIn(CharacterControl& character, Callback<> onEnd) {
  character_ = character;
  onEnd_ = std::move(onEnd);

  Transform& carried = character.transform();
  // Parented first, then zeroed, so that the character sits exactly on the pivot and is carried by
  // its animation.
  carried.SetParent(pivotCharacterShowIn);
  carried.setLocalPosition({});
  carried.setLocalRotation({});
  carried.setLocalScale(Vector3(1));

  StartRoutine(ShakeCamera());
  animDoor->Play({character, [this] { WalkOut(); }});
}

Routine SignDoor::ShakeCamera() {
  co_yield WaitForSeconds(delay);
  Tweens::ShakePosition(Camera::main()->transform(), duration, strength, vibrato);
}

void SignDoor::WalkOut() {
  character_->OnShowIn();
  animCharacterShowIn->Play({character_, [this] { LetGo(); }});
}

void SignDoor::LetGo() {
  Transform& carried = character_->transform();
  carried.SetParent(nullptr);
  // With no parent, local rotation equals world rotation, so To90 works on the track's own axes.
  carried.setLocalRotation(Orvane::QuaternionExtension::To90(carried.localRotation()));
  carried.setLocalScale(Vector3(1));
  character_->Play(CharacterAnimationType::Pause);
  animDoor->Play("Exit", {});
  // Called last, when the character is already detached and in its Pause animation.
  onEnd_.Take()();
}
