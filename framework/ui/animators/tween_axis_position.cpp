#include "framework/ui/animators/tween_axis_position.h"

namespace Orvane {

using namespace Engine;

void TweenAxisPositionProp::Describe(Fields<TweenAxisPositionProp>& fields) {
  fields.Inherit<ValueAnimator>()
      .Add("from", &TweenAxisPositionProp::from)
      .Add("to", &TweenAxisPositionProp::to)
      .Add("worldSpace", &TweenAxisPositionProp::worldSpace);
}

// An anchored area needs nothing more: it counts any change of its local position as its offset from the anchor.
void TweenAxisPositionProp::MoveAlong(int axis, float coordinate) {
  Vector3 moved = position();
  moved[axis] = coordinate;
  worldSpace ? transform().setPosition(moved) : transform().setLocalPosition(moved);
}

}  // namespace Orvane
