#include "game/screens/hud/panel_pause.h"

#include "framework/state/events/event_bus.h"
#include "framework/ui/vibration/vibration_control.h"
#include "game/core/data/game_data.h"
#include "game/core/run_events.h"
#include "game/core/services/analytic_helper.h"

using namespace Engine;
using namespace Orvane;
using EventBusSystem::EventBus;

void PanelPause::Describe(Fields<PanelPause>& fields) {
  fields.Inherit<PanelBase>().Add("btnPlay", &PanelPause::btnPlay).Add("btnExit", &PanelPause::btnExit);
  fields.Add("appDownloadURL", &PanelPause::appDownloadURL);
  fields.Add("btnSFX", &PanelPause::btnSFX)
      .Add("btnBGM", &PanelPause::btnBGM)
      .Add("btnVIBRATE", &PanelPause::btnVIBRATE);
}

void PanelPause::OnAwake() {
  EventBus::Dispatch(InGameEventType::GamePause);
  const GameData& data = GameData::instance();
  btnSFX->setValue(data.Value<bool>(DataKey::SETTING_USE_SFX));
  btnBGM->setValue(data.Value<bool>(DataKey::SETTING_USE_BGM));
  btnVIBRATE->setValue(data.Value<bool>(DataKey::SETTING_USE_VIBRATE));
}

// Only now, so that the toggles' starting values do not count as changes.
void PanelPause::OnStart() {
  btnSFX->onChange.Add(this, &PanelPause::OnClick_SFX);
  btnBGM->onChange.Add(this, &PanelPause::OnClick_BGM);
  btnVIBRATE->onChange.Add(this, &PanelPause::OnClick_VIBRATE);
  btnPlay->onClick.Add(this, &PanelPause::OnClick_Play);
  btnExit->onClick.Add(this, &PanelPause::OnClick_Exit);
}

void PanelPause::OnAfterClosing() {
  PanelBase::OnAfterClosing();
  if (!willExit) EventBus::Dispatch(InGameEventType::GameResumeCounter);
}

void PanelPause::OnClick_SFX() { GameData::instance().ToggleSFX(); }
void PanelPause::OnClick_BGM() { GameData::instance().ToggleBGM(); }

void PanelPause::OnClick_VIBRATE() {
  GameData::instance().ToggleVIBRATE();
  if (btnVIBRATE->value()) VibrationControl::Vibrate(VibrationStyle::SUCCESS);
}

void PanelPause::OnClick_Play() {
  AnalyticHelper::ReportPauseAction(AnalyticHelper::PauseActions::resume);
  Close(false);
}

void PanelPause::OnClick_Exit() {
  AnalyticHelper::ReportPauseAction(AnalyticHelper::PauseActions::exit);
  willExit = true;
  Close(true);
  EventBus::Dispatch(InGameEventType::GameExit);
}
