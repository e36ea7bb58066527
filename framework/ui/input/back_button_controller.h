/*
 * Keeps a reference to one target, which Init or the described field supplies, for Update to use.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/ui/input/back_button_target.h"

namespace Orvane {

// Hands the back key to its target.
class BackButtonController : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<BackButtonController>& fields);

  template <std::derived_from<IBackButtonTarget> Target>
  void Init(Target& backButtonTarget) {
    // The interface offers no handle, so it has to come from the concrete type.
    backButtonTarget_ = {&backButtonTarget, backButtonTarget.handle()};
  }

 private:
  void Update() override;

  Engine::Ref<IBackButtonTarget> backButtonTarget_;
};

}  // namespace Orvane
