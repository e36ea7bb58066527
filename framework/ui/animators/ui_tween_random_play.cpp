/*
 * Takes over the repeating of an animator: it plays single passes, and the end of a pass leads
 * either to the way back or to a random pause.
 */
#include "framework/ui/animators/ui_tween_random_play.h"

namespace Orvane {

using namespace Engine;

void UITweenRandomPlay::Describe(Fields<UITweenRandomPlay>& fields) {
  fields.Inherit<RandomReplay>().Add("tween", &UITweenRandomPlay::tween);
}

void UITweenRandomPlay::Wake() {
  style_ = std::exchange(tween->style, ValueAnimator::Style::Once);
  delay_ = tween->delay;
  tween->onFinished.Add(this, &UITweenRandomPlay::OnEnd);
  tween->PlayForward();
}

void UITweenRandomPlay::Replay() {
  if (!tween) return;
  tween->setFactor(0);
  tween->PlayForward();
}

void UITweenRandomPlay::OnEnd() {
  if (!tween) return;
  KillDelayCall();
  tween->delay = delay_;
  // In ping-pong the flag flips at each end: the first gives true and plays back, the second gives
  // false and pauses.
  isOnItsWayBack_ = style_ == ValueAnimator::Style::PingPong && !isOnItsWayBack_;
  if (isOnItsWayBack_) return tween->PlayReverse();
  ReplayAfterRandomPause();
}

}  // namespace Orvane
