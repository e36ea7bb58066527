#pragma once

#include "engine/core/format.h"
#include "engine/ui/text/label.h"
#include "framework/ui/animation/animation_end_listener.h"

// The "+N" that rises from a collected coin. Its clip's end destroys it.
class WidgetHudCoinPlus : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<WidgetHudCoinPlus>& fields) {
    fields.Add("anim", &WidgetHudCoinPlus::anim).Add("lblAmount", &WidgetHudCoinPlus::lblAmount);
  }

  void Init(int amount) {
    lblAmount->setText(Engine::Format("+{0}", amount));
    anim->Play({});
  }

 private:
  Engine::Ref<Orvane::AnimationEndListener> anim;
  Engine::Ref<Engine::Label> lblAmount;
};
