/*
 * Chains animators by listening for the end of each one: a finished tweener moves the index on and
 * enables the next, and the end of the last fires the sequence's own onFinished.
 */
#include "framework/ui/animators/tween_sequence.h"

namespace Orvane {

using namespace Engine;

void TweenSequence::Describe(Fields<TweenSequence>& fields) {
  fields.Inherit<ValueAnimator>().Add("tweeners", &TweenSequence::tweeners);
}

void TweenSequence::Wake() {
  for (const Ref<ValueAnimator>& tweener : tweeners) {
    if (!tweener) continue;
    tweener->onFinished.Add(this, &TweenSequence::OnTweenFinished);
    // They start out disabled, so that a tweener runs only once EnableAt reaches it.
    tweener->setEnabled(false);
  }
}

void TweenSequence::OnDisable() {
  for (const Ref<ValueAnimator>& tweener : tweeners) {
    if (tweener) tweener->setEnabled(false);
  }
}

void TweenSequence::EnableAt(size_t index) {
  if (index < tweeners.size() && tweeners[index]) tweeners[index]->setEnabled(true);
}

void TweenSequence::OnTweenFinished() {
  if (++currentTweenIndex_ < tweeners.size()) return EnableAt(currentTweenIndex_);
  onFinished.Fire();
  setEnabled(false);
}

}  // namespace Orvane
