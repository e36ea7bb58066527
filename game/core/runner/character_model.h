#pragma once

#include <functional>

#include "engine/animation/clip_animation.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

// Each member names a clip of every character.
enum class CharacterAnimationType { Pause, Run, Jump, Jump2, Fly, Cry };

// The root of a character's template: its look in a run, and on the screens that preview it.
class CharacterModel : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<CharacterModel>& fields);

  // For a run. The trail shows while the model does, is not on Pause, and `canUseTrail` allows it.
  void Init(Engine::Ref<Engine::Transform> trail, std::function<bool()> canUseTrail);

  // For a preview, which gets its shadow and moves to the UI's layer.
  void Init(bool isUI);

  // Pause and Run go on when they are asked for again; the others restart.
  void Play(CharacterAnimationType type);
  void Stop() { anim->Stop(); }
  void SetSpeed(float scale);
  void SetPlayAutomatically(bool isAuto) { anim->playAutomatically = isAuto; }
  bool IsPlaying(CharacterAnimationType type) const { return anim->IsPlaying(Engine::EnumName(type)); }
  CharacterAnimationType animType() const { return animType_; }

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void OnPause() { anim->setEnabled(false); }
  void OnResume();

  // A character that the player does not own is grey.
  void ChangeHavingState(bool having);
  void RevertMaterial();

  Engine::Signal<> onChangeState;  // after every Play, except on a preview

 private:
  void OnDestroy() override { RevertMaterial(); }

  void SetShown(bool shown);
  void UpdateTrail();

  Engine::Ref<Engine::Transform> model, body, shadow;
  Engine::Ref<Engine::ClipAnimation> anim;
  Engine::Ref<Engine::ClipAnimation> landing;  // optional; plays on top of Run when that ends a jump or a flight
  Engine::Ref<Engine::Transform> trail;
  std::function<bool()> CanUseTrail;
  CharacterAnimationType animType_ = CharacterAnimationType::Pause;
  bool isUI = false;
  bool having = true;
  bool materialChanged = false;
};
