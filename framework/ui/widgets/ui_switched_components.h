#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Orvane {

// Has the toggle on its object switch two lists of objects.
class UISwitchedComponents : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<UISwitchedComponents>& fields);

  // Follows the toggle's value, unless this is disabled.
  void Toggle();

  std::vector<Engine::Ref<Engine::SceneObject>> activate;    // active while the toggle is on
  std::vector<Engine::Ref<Engine::SceneObject>> deactivate;  // active while it is off

 private:
  void Wake() override;
};

}  // namespace Orvane
