#pragma once

#include "engine/animation/animator.h"

namespace Orvane::RoutineUtil {

// Waits until the state that the layer is in now has played through once or been left, or the animator is gone.
class WaitForAnimator : public Engine::CustomWait {
 public:
  explicit WaitForAnimator(Engine::Ref<Engine::Animator> animator, int layerNo = 0)
      : animator_(animator), layerNo_(layerNo), lastStateHash_(animator->GetCurrentState(layerNo).fullPathHash) {}

  bool keepWaiting() override {
    if (!animator_) return false;
    const Engine::AnimatorStateInfo state = animator_->GetCurrentState(layerNo_);
    return state.fullPathHash == lastStateHash_ && state.normalizedTime < 1;
  }

 private:
  Engine::Ref<Engine::Animator> animator_;
  int layerNo_;
  int lastStateHash_;
};

}  // namespace Orvane::RoutineUtil
