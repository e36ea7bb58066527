#pragma once

#include <vector>

#include "engine/ui/animators/value_animator.h"

namespace Orvane {

// Plays other animators one after the other, from the first each time it is enabled, and finishes with the last. A
// missing one ends the chain unfinished.
class TweenSequence : public Engine::ValueAnimator {
 public:
  static void Describe(Engine::Fields<TweenSequence>& fields);

  static TweenSequence& Begin(Engine::SceneObject& go, float duration) {
    return ValueAnimator::Begin<TweenSequence>(go, duration);
  }

  std::vector<Engine::Ref<Engine::ValueAnimator>> tweeners;

 private:
  void Wake() override;
  void OnEnable() override { EnableAt(currentTweenIndex_ = 0); }
  void OnDisable() override;

  // Its own factor never moves.
  void Start() override {}
  void Update() override {}
  void OnUpdate(float, bool) override {}

  void EnableAt(size_t index);
  void OnTweenFinished();

  size_t currentTweenIndex_ = 0;
};

}  // namespace Orvane
