#pragma once

#include "framework/state/binding/data_setter.h"
#include "framework/ui/animators/tween_bar.h"
#include "framework/ui/bind/change_pace.h"

namespace Orvane {

// Shows a cell from 0 to 1 in a bar. With an animator the bar moves to every value but the first.
class BindProgressBar : public DataSetter<float>, public ChangePace {
 public:
  static void Describe(Engine::Fields<BindProgressBar>& fields);

  // What the bar shows, or is on its way to.
  float currValue() const { return currValue_; }

  Engine::Ref<Engine::ProgressBar> uiProgress;
  Engine::Ref<TweenProgressBar> tweenProgress;
  bool reversed = false;

 protected:
  void OnValueChanged(const std::any& newValue, const std::any& oldValue) override;
  void OnValueChanged(const float& newValue) override;

 private:
  bool isInited_ = false;
  float currValue_ = 0;
};

}  // namespace Orvane
