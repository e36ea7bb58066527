#pragma once

#include "engine/ui/controls/button.h"
#include "game/screens/panel_base.h"

// Asks whether the player would review the game in the store.
class PanelReview : public PanelBase {
 public:
  static void Describe(Engine::Fields<PanelReview>& fields);

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnClick_Close();
  void OnClick_Yes();

  Engine::Ref<Engine::Button> btnClose, btnYes;
};
