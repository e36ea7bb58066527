#pragma once

#include "engine/ui/animators/value_animator.h"

namespace Engine {

// An animator of how its object looks. It shows its first value before the object is first drawn, even while it waits.
class LookAnimator : public ValueAnimator {
 public:
  // For the frame loop.
  static void ShowNewlyEnabled();

 protected:
  void OnEnable() override;
};

// Animates one value between `from` and `to`. An end that data leaves out is the value that the object has at first.
template <class Value>
class PropertyAnimator : public LookAnimator {
 public:
  static void Describe(Fields<PropertyAnimator>& fields) {
    fields.template Inherit<ValueAnimator>().Add("from", &PropertyAnimator::from).Add("to", &PropertyAnimator::to);
  }

  virtual Value value() const = 0;
  virtual void setValue(const Value& value) = 0;

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  std::optional<Value> from, to;

 private:
  void OnUpdate(float factor, bool) override {
    if (!from) from = value();
    if (!to) to = value();
    setValue(*from * (1 - factor) + *to * factor);
  }
};

// The alpha of the object's area; a plain widget is added when it has none.
class AlphaAnimator : public PropertyAnimator<float> {
 public:
  float value() const override;
  void setValue(const float& alpha) override;

 protected:
  void Wake() override;
};

// The colour of the object's widget.
class ColorAnimator : public PropertyAnimator<Color> {
 public:
  Color value() const override;
  void setValue(const Color& color) override;
};

// The local position, counted from the anchor if the object has one.
class PositionAnimator : public PropertyAnimator<Vector3> {
 public:
  Vector3 value() const override;
  void setValue(const Vector3& position) override;
};

// The local Euler angles, which may run through whole turns.
class RotationAnimator : public PropertyAnimator<Vector3> {
 public:
  Vector3 value() const override { return transform().localEulerAngles(); }
  void setValue(const Vector3& angles) override { transform().setLocalEulerAngles(angles); }
};

class ScaleAnimator : public PropertyAnimator<Vector3> {
 public:
  Vector3 value() const override { return transform().localScale(); }
  void setValue(const Vector3& scale) override { transform().setLocalScale(scale); }
};

}  // namespace Engine
