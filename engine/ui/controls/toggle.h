#pragma once

#include "engine/ui/controls/button.h"

namespace Engine {

// A button that flips a value with each click, and shows one of two objects for it.
class Toggle : public Button {
 public:
  static void Describe(Fields<Toggle>& fields);

  bool value() const { return value_; }
  // Before the toggle has started this sets its starting state, and reports nothing.
  void setValue(bool value);

  // Fired when the toggle starts, and then for every change.
  CallbackList onChange;

 protected:
  void Wake() override;
  void Start() override;
  void OnClick() override;

 private:
  void ShowValue();

  bool value_ = false;
  Ref<SceneObject> whenOn_, whenOff_;
  bool hasStarted_ = false;
};

}  // namespace Engine
