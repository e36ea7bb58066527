#pragma once

#include "game/core/run_events.h"
#include "game/core/scenes/tutorial.h"
#include "game/screens/hud/btn_action.h"
#include "game/screens/panel_base.h"

// The run's HUD, and the root screen of its scene. It only follows the run's events.
class PanelInGame : public PanelBase {
 public:
  static void Describe(Engine::Fields<PanelInGame>& fields);

 private:
  void OnAwake() override;
  void OnStart() override;

  void OnInGameEvent(InGameEventType e);
  void SetRunning(bool running);
  void SetTutorialOpen(bool open);
  void OnClick_Pause();

  Engine::Ref<Engine::Button> btnPause;
  Engine::Ref<BtnAction> btnAction;
  Engine::Ref<Tutorial> tutorial;
};
