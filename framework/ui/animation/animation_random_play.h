#pragma once

#include "engine/animation/clip_animation.h"
#include "framework/ui/animators/random_replay.h"

namespace Orvane {

// Replays a clip after random pauses; a ping-pong clip goes there and back between them. It sits on the same object as
// its animation, and owns the clip's events and wrap mode while it lives. Times ignore the time scale.
class AnimationRandomPlay : public RandomReplay {
 public:
  static void Describe(Engine::Fields<AnimationRandomPlay>& fields);

  Engine::Ref<Engine::ClipAnimation> anim;
  std::shared_ptr<Engine::AnimationClip> clip;  // the animation's default clip unless set
  float startDelay = 0;

 private:
  void Wake() override;
  void OnDestroy() override;
  void Replay() override;

  void OnEnd();

  Engine::WrapMode wrapMode_ = Engine::WrapMode::Once;
  int direction_ = 1;
};

}  // namespace Orvane
