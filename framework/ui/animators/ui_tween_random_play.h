#pragma once

#include "engine/ui/animators/value_animator.h"
#include "framework/ui/animators/random_replay.h"

namespace Orvane {

// Replays a value animator after random pauses. One in the ping-pong style goes there and back each time.
class UITweenRandomPlay : public RandomReplay {
 public:
  static void Describe(Engine::Fields<UITweenRandomPlay>& fields);

  Engine::Ref<Engine::ValueAnimator> tween;

 private:
  void Wake() override;
  void Replay() override;
  void OnEnd();

  // As the animator was authored.
  Engine::ValueAnimator::Style style_ = Engine::ValueAnimator::Style::Once;
  float delay_ = 0;

  bool isOnItsWayBack_ = false;
};

}  // namespace Orvane
