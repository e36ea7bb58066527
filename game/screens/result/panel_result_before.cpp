/*
 * Stores the first-clear and second-start flags if they are not yet set, destroys the run's
 * character and closes. The result is pushed from OnAfterClosing, so it opens only once this
 * screen has closed.
 */
#include "game/screens/result/panel_result_before.h"

#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"

void PanelResultBefore::OnStart() {
  OnCompleteAdInterstitial(false);
  Close(true);
  if (Game::character) Game::character->sceneObject().DestroyImmediate();
  Game::character = nullptr;
}

void PanelResultBefore::OnCompleteAdInterstitial(bool /*success*/) {
  GameData& data = GameData::instance();
  if (!data.IsFirstClear()) data.SetFirstClearFlag();
  if (!data.IsSecondStart()) data.SetSecondStartFlag();
}

void PanelResultBefore::OnAfterClosing() {
  PanelBase::OnAfterClosing();
  navigationController->PushPanel(PanelType::GAME_RESULT);
}
