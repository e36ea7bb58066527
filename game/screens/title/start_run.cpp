/*
 * Marks the tutorial as due when GameData asks for it, before the scene change, so the flag is set
 * when the game scene starts.
 */
#include "game/screens/title/start_run.h"

#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/data/game_data.h"

void StartRun(Orvane::UINavigationController& navigationController) {
  GameData& data = GameData::instance();
  if (data.UseTutorialPanel()) data.SetTutorialFlag(1);
  navigationController.ChangeScene("Game", false);
}
