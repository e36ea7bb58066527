/*
 * Writes a new value to the label or, with a counter set, parses it and starts a count. An
 * accepted value is kept in text_, from which OnLocalize shows it again.
 */
#include "framework/ui/bind/bind_label.h"

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "framework/ui/text/localization2.h"

namespace Orvane {

using namespace Engine;

void BindLabel::Describe(Fields<BindLabel>& fields) {
  fields.Inherit<DataSetter<>>()
      .Inherit<ChangePace>()
      .Add("label", &BindLabel::label)
      .Add("format", &BindLabel::format)
      .Add("tweenLabel", &BindLabel::tweenLabel);
}

void BindLabel::OnLocalize() {
  if (text_) OnValueChanged(*text_);
}

void BindLabel::OnValueChanged(const std::string& newValue) {
  if (!tweenLabel) {
    label->setText(format.empty() ? newValue : Format(Localization2::ResolveFormat(format), newValue));
  } else if (const std::optional<int> count = ParseInt(newValue)) {
    CountTo(*count);
  } else {
    // text_ keeps the last accepted value.
    return;
  }
  text_ = newValue;
}

void BindLabel::CountTo(int count) {
  // OnValueChanged stores text_ only after this call, so it is still empty for the first value,
  // which then counts from itself in no time.
  const bool isFirst = !text_;
  const int shown = isFirst ? count : tweenLabel->currentCount;
  const auto change = static_cast<float>(std::abs(int64_t{count} - shown));
  TweenLabelCounter::Begin(tweenLabel->sceneObject(), isFirst ? 0 : DurationOf(change), shown, count);
}

}  // namespace Orvane
