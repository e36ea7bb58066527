/*
 * Starts a progress bar's animation on a scene object; the shorter form works out the start value
 * and hands over to the longer one.
 */
#include "framework/ui/animators/tween_bar.h"

namespace Orvane {

using namespace Engine;

TweenProgressBar& TweenProgressBar::Begin(SceneObject& go, float duration, float from, float to) {
  auto& animator = ValueAnimator::Begin<TweenProgressBar>(go, duration);
  animator.setValue(from);
  animator.setFactor(0);  // the whole way from `from` takes the whole duration
  animator.from = from;
  animator.to = to;
  return FinishIfInstant(animator);
}

TweenProgressBar& TweenProgressBar::Begin(SceneObject& go, float duration, float to) {
  // The animator comes first because its bar may sit on another object; without one, this object
  // needs a ProgressBar of its own.
  const Ref<TweenProgressBar> existing = go.GetComponent<TweenProgressBar>();
  const float shown = existing ? existing->value() : go.GetComponent<ProgressBar>()->value();
  return Begin(go, duration, shown, to);
}

}  // namespace Orvane
