#pragma once

#include <algorithm>
#include <cmath>

#include "engine/ui/controls/slider.h"
#include "framework/ui/animators/finish_if_instant.h"

namespace Orvane {

// Moves the value of a bar. When it is disabled on the way, the bar jumps to `to`.
template <class Self, class Bar>
class TweenBar : public Engine::ValueAnimator {
 public:
  static void Describe(Engine::Fields<TweenBar>& fields) {
    fields.template Inherit<ValueAnimator>()
        .Add("from", &TweenBar::from)
        .Add("to", &TweenBar::to)
        .Add("slider", &TweenBar::slider);
  }

  // On the animator of the bar's object, which is added if need be, from the value that the bar shows.
  static Self& Begin(Bar& bar, float duration, float to) {
    const float shown = bar.value();  // a new animator wakes, and sets the bar
    Self& animator = ValueAnimator::Begin<Self>(bar.sceneObject(), duration);
    animator.slider = bar;
    animator.from = shown;
    animator.to = to;
    bar.setValue(shown);
    return FinishIfInstant(animator);
  }

  // At `speed` whole bars a second; at once when that is negative.
  static Self& Begin(Bar& bar, float to, float speed, float maxDuration) {
    const float duration = speed > 0 ? std::abs(to - bar.value()) / speed : maxDuration;
    return Begin(bar, speed < 0 ? 0 : std::min(std::max(duration, kShortestDuration), maxDuration), to);
  }

  // The bar's. Writing it sets the animator's factor as well.
  float value() { return bar()->value(); }
  void setValue(float value) {
    setFactor(value);
    bar()->setValue(value);
  }

  float from = 0, to = 0;
  Engine::Ref<Bar> slider;  // the one on its own object unless data names another

 protected:
  const Engine::Ref<Bar>& bar() {
    if (!slider) slider = GetComponent<Bar>();
    return slider;
  }

  void Wake() override { Sample(0, false); }
  void OnDisable() override {
    ValueAnimator::OnDisable();
    Sample(1, true);
  }
  void OnUpdate(float factor, bool) override {
    if (bar()) slider->setValue(Engine::Lerp(from, to, factor));
  }

 private:
  static constexpr float kShortestDuration = 0.1f;
};

class TweenProgressBar : public TweenBar<TweenProgressBar, Engine::ProgressBar> {
 public:
  using TweenBar::Begin;

  // The bar shows `from` at once, and reaches `to` after `duration`.
  static TweenProgressBar& Begin(Engine::SceneObject& go, float duration, float from, float to);
  // From the value that the bar shows.
  static TweenProgressBar& Begin(Engine::SceneObject& go, float duration, float to);
};

class TweenSlider : public TweenBar<TweenSlider, Engine::Slider> {};

}  // namespace Orvane
