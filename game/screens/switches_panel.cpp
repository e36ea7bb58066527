/*
 * Mirrors three saved settings in toggles. OnAwake copies the stored values in, and OnStart then
 * subscribes to changes. From there a change flips the stored setting rather than writing the
 * toggle's value, so the two must start out equal.
 */
#include "game/screens/switches_panel.h"

#include "framework/ui/vibration/vibration_control.h"
#include "game/core/data/game_data.h"

using namespace Engine;
using namespace Orvane;

void SwitchesPanel::Describe(Fields<SwitchesPanel>& fields) {
  fields.Inherit<PanelBase>()
      .Add("btnSFX", &SwitchesPanel::btnSFX)
      .Add("btnBGM", &SwitchesPanel::btnBGM)
      .Add("btnVIBRATE", &SwitchesPanel::btnVIBRATE);
}

void SwitchesPanel::OnAwake() {
  const GameData& data = GameData::instance();
  btnSFX->setValue(data.Value<bool>(DataKey::SETTING_USE_SFX));
  btnBGM->setValue(data.Value<bool>(DataKey::SETTING_USE_BGM));
  btnVIBRATE->setValue(data.Value<bool>(DataKey::SETTING_USE_VIBRATE));
}

// Only now, so that the toggles' starting values do not count as changes.
void SwitchesPanel::OnStart() {
  btnSFX->onChange.Add(this, &SwitchesPanel::OnClick_SFX);
  btnBGM->onChange.Add(this, &SwitchesPanel::OnClick_BGM);
  btnVIBRATE->onChange.Add(this, &SwitchesPanel::OnClick_VIBRATE);
}

void SwitchesPanel::OnClick_SFX() { GameData::instance().ToggleSFX(); }
void SwitchesPanel::OnClick_BGM() { GameData::instance().ToggleBGM(); }

void SwitchesPanel::OnClick_VIBRATE() {
  GameData::instance().ToggleVIBRATE();
  // Read after the setting has been flipped: a pulse confirms that vibration was just switched on,
  // while switching it off stays silent.
  if (btnVIBRATE->value()) VibrationControl::Vibrate(VibrationStyle::SUCCESS);
}
