/*
 * Turns the animator's factor into a whole number and shows it as text: an update works out the
 * count, writes it to the label and fires onChange if the count moved. currentCount carries over
 * between runs, so the shorter Begin can go on from where the counter stands.
 */
#include "framework/ui/animators/tween_label_counter.h"

#include "engine/core/format.h"
#include "framework/ui/animators/finish_if_instant.h"
#include "framework/ui/text/localization2.h"

namespace Orvane {

using namespace Engine;

void TweenLabelCounter::Describe(Fields<TweenLabelCounter>& fields) {
  fields.Inherit<ValueAnimator>()
      .Add("from", &TweenLabelCounter::from)
      .Add("to", &TweenLabelCounter::to)
      .Add("label", &TweenLabelCounter::label)
      .Add("format", &TweenLabelCounter::format)
      .Add("onChange", &TweenLabelCounter::onChange);
}

TweenLabelCounter& TweenLabelCounter::Begin(SceneObject& go, float duration, int from, int to) {
  auto& counter = ValueAnimator::Begin<TweenLabelCounter>(go, duration);
  counter.currentCount = counter.from = from;
  counter.to = to;
  return FinishIfInstant(counter);
}

TweenLabelCounter& TweenLabelCounter::Begin(SceneObject& go, float duration, int to) {
  const Ref<TweenLabelCounter> counter = go.GetComponent<TweenLabelCounter>();
  return Begin(go, duration, counter ? counter->currentCount : 0, to);
}

void TweenLabelCounter::IncrCount(float amount) {
  if (factor() < 1) setFactor(factor() + amount * amountPerDelta());
}

void TweenLabelCounter::OnUpdate(float factor, bool) {
  // The new count is stored before onChange fires, so a listener that reads currentCount sees the
  // new one.
  const int previous = std::exchange(currentCount, CountAt(factor));
  if (!label) label = GetComponent<Label>();
  if (label) label->setText(TextOf(currentCount));
  if (currentCount != previous) onChange.Fire();
}

// A float cannot hold every large count, and the one that stays on the screen has to be exact.
int TweenLabelCounter::CountAt(float factor) const {
  if (factor == 1) return to;
  // The difference is taken in 64 bits because two distant ints can overflow an int. From 10 to 20
  // at factor 0.25, 2.5 is added to 10, and 12.5 rounds up to 13.
  const float counted = static_cast<float>(int64_t{to} - from) * factor;
  return CeilToInt(static_cast<double>(counted) + from);
}

std::string TweenLabelCounter::TextOf(int count) const {
  if (format.empty()) return std::to_string(count);
  return format.starts_with('@') ? Format(Localization2::Get(format), std::to_string(count)) : Format(format, count);
}

}  // namespace Orvane
