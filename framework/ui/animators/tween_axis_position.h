#pragma once

#include "framework/ui/animators/finish_if_instant.h"

namespace Orvane {

// Moves its object along one axis, and leaves the other two to whoever else moves it.
class TweenAxisPositionProp : public Engine::ValueAnimator {
 public:
  static void Describe(Engine::Fields<TweenAxisPositionProp>& fields);

  virtual float value() const = 0;
  virtual void setValue(float value) = 0;

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { setValue(from); }
  void SetCurrentValueToEnd() { setValue(to); }

  float from = 0, to = 0;
  bool worldSpace = false;

 protected:
  void OnUpdate(float factor, bool) override { setValue((1 - factor) * from + factor * to); }

  Engine::Vector3 position() const { return worldSpace ? transform().position() : transform().localPosition(); }
  void MoveAlong(int axis, float coordinate);
};

template <class Self, int Axis>
class TweenAxisPosition : public TweenAxisPositionProp {
 public:
  // On the object's animator, which is added if need be, from where the object is.
  static Self& Begin(Engine::SceneObject& go, float duration, float pos, std::optional<bool> worldSpace = {}) {
    Self& animator = ValueAnimator::Begin<Self>(go, duration);
    animator.worldSpace = worldSpace.value_or(animator.worldSpace);
    animator.from = animator.value();
    animator.to = pos;
    return FinishIfInstant(animator);
  }

  float value() const override { return position()[Axis]; }
  void setValue(float value) override { MoveAlong(Axis, value); }
};

class TweenAxisPositionX : public TweenAxisPosition<TweenAxisPositionX, 0> {};
class TweenAxisPositionY : public TweenAxisPosition<TweenAxisPositionY, 1> {};

}  // namespace Orvane
