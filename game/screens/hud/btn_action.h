#pragma once

#include "engine/ui/controls/button.h"

// The whole screen as the runner's one button. It acts as the finger comes down, not as it lifts.
class BtnAction : public Engine::Behaviour, public Engine::PointerListener {
 public:
  static void Describe(Engine::Fields<BtnAction>& fields) { fields.Add("btn", &BtnAction::btn); }

  void OnPress(bool isDown) override;
  void Reset() { pressedKey = false; }
  void Toggle(bool isEnabled);

 private:
  Engine::Ref<Engine::Button> btn;
  bool pressedKey = false;  // a press has acted and is still held
};
