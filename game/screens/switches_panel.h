#pragma once

#include "engine/ui/controls/toggle.h"
#include "game/screens/panel_base.h"

// A screen with the switches for sound, music and vibration.
class SwitchesPanel : public PanelBase {
 public:
  static void Describe(Engine::Fields<SwitchesPanel>& fields);

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  void OnClick_SFX();
  void OnClick_BGM();
  void OnClick_VIBRATE();

  Engine::Ref<Engine::Toggle> btnSFX, btnBGM, btnVIBRATE;
};
