#pragma once

#include <optional>

#include "engine/ui/text/localization.h"
#include "framework/state/binding/data_setter.h"
#include "framework/ui/animators/tween_label_counter.h"
#include "framework/ui/bind/change_pace.h"

namespace Orvane {

// Shows a cell in a label, through a format; or has a counter count to it, in the counter's own format. A counter shows
// the first value at once, and ignores one that is no whole number.
class BindLabel : public DataSetter<std::string>, public ChangePace, public Engine::LocalizeListener {
 public:
  static void Describe(Engine::Fields<BindLabel>& fields);

  void OnLocalize() override;

  Engine::Ref<Engine::Label> label;
  std::string format;  // or the "@" key of one
  Engine::Ref<TweenLabelCounter> tweenLabel;

 protected:
  void OnValueChanged(const std::string& newValue) override;

 private:
  void CountTo(int count);

  std::optional<std::string> text_;  // the value last shown
};

}  // namespace Orvane
