#pragma once

#include "engine/ui/controls/button.h"
#include "game/screens/panel_base.h"

// Pages of instructions, the last of which leads into a run.
class PanelTutorial : public PanelBase {
 public:
  static void Describe(Engine::Fields<PanelTutorial>& fields);

 private:
  void OnAwake() override;

  void UpdatePage();
  void OnClick_Next();
  void OnClick_Play();

  Engine::Ref<Engine::Button> btnNext, btnPlay;
  std::vector<Engine::Ref<Engine::SceneObject>> pages;
  int pageIndex = 0;
};
