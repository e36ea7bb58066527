/*
 * Turns a cell's value into a bar position: one override filters the raw value, the other mirrors
 * and clamps the number, then sets the bar or starts its animator.
 */
#include "framework/ui/bind/bind_progress_bar.h"

#include "engine/core/number_text.h"

namespace Orvane {

using namespace Engine;

void BindProgressBar::Describe(Fields<BindProgressBar>& fields) {
  fields.Inherit<DataSetter<>>()
      .Inherit<ChangePace>()
      .Add("uiProgress", &BindProgressBar::uiProgress)
      .Add("tweenProgress", &BindProgressBar::tweenProgress)
      .Add("reversed", &BindProgressBar::reversed);
}

// The base would turn a text that is no number into 0, and so empty the bar.
void BindProgressBar::OnValueChanged(const std::any& newValue, const std::any& oldValue) {
  const auto* text = std::any_cast<std::string>(&newValue);
  // A value that is not a string is left to the base.
  if (!text || ParseFloat(*text)) DataSetter::OnValueChanged(newValue, oldValue);
}

void BindProgressBar::OnValueChanged(const float& newValue) {
  if (std::isnan(newValue)) return;
  // Mirroring comes before the clamp: reversed, 0.3 becomes 0.7, while 1.2 becomes -0.2 and then
  // 0.
  currValue_ = Clamp01(reversed ? 1 - newValue : newValue);
  if (!tweenProgress) return uiProgress->setValue(currValue_);

  const bool isFirst = !std::exchange(isInited_, true);
  // The first value starts at itself, so the change is nothing and the bar does not sweep in from
  // an old position.
  const float shown = isFirst ? currValue_ : tweenProgress->value();
  const float seconds = isFirst ? 0 : DurationOf(std::abs(currValue_ - shown));
  TweenProgressBar::Begin(tweenProgress->sceneObject(), seconds, shown, currValue_);
}

}  // namespace Orvane
