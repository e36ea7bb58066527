/*
 * Keeps the pause button, the touch button and the tutorial in step with the run's events.
 * OnInGameEvent sorts these into running or halted, tutorial open or closed, and a reset of the
 * touch button. Pressing pause changes nothing here directly: it pushes the pause panel, whose
 * GamePause event comes back and hides the button.
 */
#include "game/screens/hud/panel_in_game.h"

#include "framework/state/events/event_bus_extension.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/services/analytic_helper.h"

using namespace Engine;

void PanelInGame::Describe(Fields<PanelInGame>& fields) {
  fields.Inherit<PanelBase>().Add("btnPause", &PanelInGame::btnPause);
  fields.Add("btnAction", &PanelInGame::btnAction).Add("tutorial", &PanelInGame::tutorial);
}

void PanelInGame::OnAwake() {
  Orvane::EventBusSystem::EventBusExtension::BindUntilDestroy(sceneObject(), {this, &PanelInGame::OnInGameEvent});
  btnPause->onClick.Add(this, &PanelInGame::OnClick_Pause);
  // Hidden until GameStart arrives, so there is no pausing a run that has not begun.
  btnPause->sceneObject().SetActive(false);
}

void PanelInGame::OnStart() { GameData::instance().ResetGatchaPrice(); }

void PanelInGame::OnInGameEvent(InGameEventType e) {
  switch (e) {
    case InGameEventType::GameStart:
    case InGameEventType::GameResume: return SetRunning(true);
    case InGameEventType::GamePause:
    case InGameEventType::WillGameOver: return SetRunning(false);
    // Forgets a press that is still held, so the next one acts even if no release was seen.
    case InGameEventType::ResetTouchAction: return btnAction->Reset();
    case InGameEventType::TutorialOpen: return SetTutorialOpen(true);
    case InGameEventType::TutorialClose: return SetTutorialOpen(false);
    default: return;
  }
}

void PanelInGame::SetRunning(bool running) {
  btnPause->sceneObject().SetActive(running);
  // Outside a started tutorial, pausing and resuming leave the tutorial object alone.
  if (Game::isStartedTutorial) running ? tutorial->Show() : tutorial->Hide();
}

void PanelInGame::SetTutorialOpen(bool open) {
  btnAction->Toggle(!open);
  open ? tutorial->Show() : tutorial->Hide();
}

void PanelInGame::OnClick_Pause() {
  AnalyticHelper::ReportInGameAction(AnalyticHelper::InGameActions::pause);
  navigationController->PushPanel(PanelType::PAUSE);
}
