#pragma once

#include "engine/scene/scene_object.h"

namespace Orvane {

// Lays out the grid on its object at once and again at the end of the frame, when its cells have settled, and then
// disables itself.
class UILayoutReposition : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<UILayoutReposition>& fields);

  void Reposition() { StartRoutine(DoReposition()); }

 private:
  void Start() override { Reposition(); }
  Engine::Routine DoReposition();
};

}  // namespace Orvane
