#pragma once

#include "engine/ui/animators/value_animator.h"
#include "framework/ui/bind/bind_switches.h"

// Slides its button into view while the cell allows it and the store can be used.
class ButtonNoAds : public Orvane::BindObjectToggle {
 public:
  static void Describe(Engine::Fields<ButtonNoAds>& fields) {
    fields.Inherit<BindObjectToggle>().Add("uiTween", &ButtonNoAds::uiTween);
  }

 private:
  void Wake() override;
  void Switch(bool isOn) override;
  Engine::Routine LazyAwake();

  Engine::Ref<Engine::ValueAnimator> uiTween;  // begins out of view; the object's own unless data names another
};
