#pragma once

#include "framework/state/binding/data_setter.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

// The components that show a cell that is true or false. Each shows the opposite when it is `reversed`.
namespace Orvane {

class UISpan;

class BindSwitch : public DataSetter<bool> {
 public:
  static void Describe(Engine::Fields<BindSwitch>& fields);

  bool reversed = false;

 protected:
  void OnValueChanged(const bool& newValue) override { Switch(newValue != reversed); }
  virtual void Switch(bool isOn) = 0;
};

// Activates and deactivates an object. To bring its own object back it needs `keepLiveOnDisabled`.
class BindObjectToggle : public BindSwitch {
 public:
  static void Describe(Engine::Fields<BindObjectToggle>& fields);

  Engine::Ref<Engine::SceneObject> go;

 protected:
  void Switch(bool isOn) override { go->SetActive(isOn); }
};

class BindButton : public BindSwitch {
 public:
  enum class ControlType { toggleActive, toggleEnable };

  static void Describe(Engine::Fields<BindButton>& fields);

  Engine::Ref<Engine::Button> button;
  ControlType controlType = ControlType::toggleEnable;

 protected:
  void Switch(bool isOn) override;
};

class BindToggle : public BindSwitch {
 public:
  static void Describe(Engine::Fields<BindToggle>& fields);

  Engine::Ref<Engine::Toggle> toggle;

 protected:
  void Switch(bool isOn) override;
};

// Tells a spacer whether the banner advert is shown.
class BindUISpan : public BindSwitch {
 public:
  static void Describe(Engine::Fields<BindUISpan>& fields);

  Engine::Ref<UISpan> uiSpan;

 protected:
  void Switch(bool isOn) override;
};

}  // namespace Orvane
