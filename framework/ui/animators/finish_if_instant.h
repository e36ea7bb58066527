#pragma once

#include "engine/ui/animators/value_animator.h"

namespace Orvane {

// Ends a Begin: an animator without a duration shows its end now and stops, without firing `onFinished`.
template <std::derived_from<Engine::ValueAnimator> Animator>
Animator& FinishIfInstant(Animator& animator) {
  if (animator.duration <= 0) {
    animator.setFactor(1);
    animator.Sample(1, true);
    animator.setEnabled(false);
  }
  return animator;
}

}  // namespace Orvane
