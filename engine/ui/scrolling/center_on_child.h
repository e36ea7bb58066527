#pragma once

#include "engine/ui/scrolling/scroll_view.h"

namespace Engine {

// Brings one of its object's children to rest in the middle of the scroll view, whenever a drag ends.
class CenterOnChild : public Behaviour {
 public:
  static void Describe(Fields<CenterOnChild>& fields);

  // Reports the child at once, and springs there.
  void CenterOn(Transform& child);
  // On the child nearest to where the scroll view would have come to rest.
  void Recenter();

  // The box around the children's positions, in the scroll view's space.
  Rect reach() const;

  Ref<SceneObject> centeredObject() const { return centered_; }

  float springStrength = 10;
  Signal<SceneObject&> onCenter;
  Signal<> onFinished;

 protected:
  void Start() override;

 private:
  // Visits each child that may be centred, with its position in the scroll view's space.
  void ForEachCandidate(FunctionRef<void(Transform&, Vector2)> visit) const;

  Ref<SceneObject> centered_;
};

}  // namespace Engine
