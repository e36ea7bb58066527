#pragma once

#include "engine/scene/scene_object.h"

namespace Orvane {

// Has the button on its object switch another object on and off.
class UIClickToggleTarget : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<UIClickToggleTarget>& fields);

  void OnClick_Toggle();

  Engine::Ref<Engine::SceneObject> target;

 private:
  void Start() override;
};

}  // namespace Orvane
