#pragma once

#include "engine/ui/input/pointer_listener.h"
#include "engine/ui/layout/area.h"

namespace Engine {

// The base of buttons, toggles and bars. It is touched through the area on its object.
class Control : public Behaviour {
 public:
  static void Describe(Fields<Control>& fields);

  // A control that is not enabled still stops touches, but nobody on its object hears of them.
  bool isEnabled() const { return isEnabled_ && enabled(); }
  void setIsEnabled(bool isEnabled);

  Ref<Area> area() const { return GetComponent<Area>(); }

 protected:
  virtual void OnEnabledChanged() {}

 private:
  bool isEnabled_ = true;
};

}  // namespace Engine
