/*
 * Sends GamePause on awaking and settles on closing how the run goes on. Both buttons end in
 * Close, and willExit tells OnAfterClosing which of them it was.
 */
#include "game/screens/hud/panel_pause.h"

#include "framework/state/events/event_bus.h"
#include "game/core/run_events.h"
#include "game/core/services/analytic_helper.h"

using namespace Engine;
using namespace Orvane;
using EventBusSystem::EventBus;

void PanelPause::Describe(Fields<PanelPause>& fields) {
  fields.Inherit<SwitchesPanel>().Add("btnPlay", &PanelPause::btnPlay).Add("btnExit", &PanelPause::btnExit);
  fields.Add("appDownloadURL", &PanelPause::appDownloadURL);
}

void PanelPause::OnAwake() {
  EventBus::Dispatch(InGameEventType::GamePause);
  SwitchesPanel::OnAwake();
}

void PanelPause::OnStart() {
  SwitchesPanel::OnStart();
  btnPlay->onClick.Add(this, &PanelPause::OnClick_Play);
  btnExit->onClick.Add(this, &PanelPause::OnClick_Exit);
}

void PanelPause::OnAfterClosing() {
  PanelBase::OnAfterClosing();
  // Any close without the exit button counts as a resume, not just a press on Play.
  if (!willExit) EventBus::Dispatch(InGameEventType::GameResumeCounter);
}

void PanelPause::OnClick_Play() {
  AnalyticHelper::ReportPauseAction(AnalyticHelper::PauseActions::resume);
  Close(false);
}

void PanelPause::OnClick_Exit() {
  AnalyticHelper::ReportPauseAction(AnalyticHelper::PauseActions::exit);
  // Must precede Close, since OnAfterClosing reads it and would otherwise send GameResumeCounter
  // to a run being left.
  willExit = true;
  Close(true);
  EventBus::Dispatch(InGameEventType::GameExit);
}
