/*
 * Each update first uses up the delay, then moves the factor according to the style, and lastly
 * eases it and hands it to the subclass through OnUpdate. The stored factor stays uneased, so
 * playing can turn round at any point.
 */
#include "engine/ui/animators/value_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace Engine {
namespace {

// Keeps the division by the duration finite: a duration of 0 gives a step of 1000 per second.
constexpr float kShortestDuration = 0.001f;  // seconds

}  // namespace

void ValueAnimator::Describe(Fields<ValueAnimator>& fields) {
  fields.Add("style", &ValueAnimator::style).Add("ease", &ValueAnimator::ease);
  fields.Add("duration", &ValueAnimator::duration).Add("delay", &ValueAnimator::delay);
  fields.Add("ignoreTimeScale", &ValueAnimator::ignoreTimeScale).Add("onFinished", &ValueAnimator::onFinished);
  fields.Method("PlayForward", &ValueAnimator::PlayForward).Method("PlayReverse", &ValueAnimator::PlayReverse);
  fields.Method("ResetToBeginning", &ValueAnimator::ResetToBeginning);
}

void ValueAnimator::Play(bool forward) {
  isForward_ = forward;
  setEnabled(true);
  Sample(factor_, false);
}

void ValueAnimator::ResetToBeginning() {
  waited_ = 0;
  factor_ = isForward_ ? 0 : 1;
  Sample(factor_, false);
}

void ValueAnimator::Sample(float factor, bool isFinished) { OnUpdate(Eased(ease, factor), isFinished); }

float ValueAnimator::amountPerDelta() const { return (isForward_ ? 1 : -1) / std::max(duration, kShortestDuration); }

void ValueAnimator::Start() { Sample(factor_, false); }

void ValueAnimator::Update() {
  float seconds = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (isForward_ && waited_ < delay) {
    waited_ += seconds;
    if (waited_ < delay) return;
    // Only the time past the delay moves the factor: a delay of 0.5 with 0.75 waited leaves 0.25.
    seconds = waited_ - delay;
  }
  const bool isFinished = Advance(seconds);
  // Comes before the callbacks, so that one which plays the animator again is not overruled.
  if (isFinished) setEnabled(false);
  Sample(factor_, isFinished);
  if (isFinished) onFinished.Fire();
}

void ValueAnimator::Restart(float newDuration) {
  style = Style::Once;
  duration = newDuration;
  delay = factor_ = 0;
  isForward_ = true;
  // Shows nothing yet, which lets the caller of Begin set the ends first.
  setEnabled(true);
}

bool ValueAnimator::Advance(float seconds) {
  const float next = factor_ + amountPerDelta() * seconds;
  const bool passesEnd = isForward_ ? next >= 1 : next <= 0;
  if (!passesEnd || style == Style::Once) {
    factor_ = Clamp01(next);
    return passesEnd;
  }
  factor_ = Repeat(next, 1);
  if (style == Style::PingPong) {
    // How far the step went past the end: 1.25 going forward gives 0.25, and the way back begins
    // at 0.75.
    const float beyond = Repeat(isForward_ ? next : -next, 1);
    isForward_ = !isForward_;
    factor_ = isForward_ ? beyond : 1 - beyond;
  }
  return false;
}

}  // namespace Engine
