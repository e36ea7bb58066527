#pragma once

#include "framework/ui/animators/random_replay.h"
#include "framework/ui/frames/sprite_animation.h"

namespace Orvane {

// Replays a sprite animation after random pauses.
class SpriteAnimationRandomPlay : public RandomReplay {
 public:
  static void Describe(Engine::Fields<SpriteAnimationRandomPlay>& fields);

  Engine::Ref<SpriteAnimation> spriteAnimation() const { return anim; }
  Engine::Ref<Engine::SpriteRenderer> target() const { return anim->target(); }

  // Now, in place of a pending play.
  void Play();

  Engine::Ref<SpriteAnimation> anim;
  float startDelay = 0;       // seconds of real time
  bool disableOnEnd = false;  // the animation's object is hidden between plays

 private:
  void Wake() override;
  void Replay() override { Play(); }
  void OnEnd();
};

}  // namespace Orvane
