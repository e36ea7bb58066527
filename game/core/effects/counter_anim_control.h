#pragma once

#include "framework/ui/animation/animation_end_listener.h"

// The countdown before the runner sets off.
class CounterAnimControl : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<CounterAnimControl>& fields) {
    fields.Add("anim", &CounterAnimControl::anim).Add("speed", &CounterAnimControl::speed);
  }

  void Play(Engine::Callback<> onEnd) { anim->Play(std::move(onEnd), speed); }

  // The callback is dropped.
  void Stop() { anim->Stop(); }

 private:
  Engine::Ref<Orvane::AnimationEndListener> anim;
  float speed = 1;
};
