#pragma once

#include "engine/animation/animator.h"
#include "engine/core/callback.h"

namespace Orvane {

// Plays a state of an animator's first layer, reports its end, and holds its last pose.
class AnimatorEndListener : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<AnimatorEndListener>& fields);

  bool isPlaying() const { return isPlaying_; }
  const std::string& stateName() const { return stateName_; }
  void SetSpeed(float speed) { anim->speed = speed; }

  // The listener has stopped when `onEnd` runs, so `onEnd` may play again.
  void Play(std::string name, Engine::Callback<> onEnd);

  // The state that is named after the present clip.
  void Play(Engine::Callback<> onEnd);

  void Stop();

  // For a clip event.
  void OnEnd();

  Engine::Ref<Engine::Animator> anim;

 private:
  void Update() override;

  Engine::Callback<> onEnd_;
  std::string stateName_;
  bool isPlaying_ = false;
};

}  // namespace Orvane
