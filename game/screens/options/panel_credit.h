/*
 * Shows the credits, with one button, wired up on awaking, that closes the panel again.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "game/screens/panel_base.h"

class PanelCredit : public PanelBase {
 public:
  static void Describe(Engine::Fields<PanelCredit>& fields) {
    fields.Inherit<PanelBase>().Add("btnClose", &PanelCredit::btnClose);
  }

 private:
  void OnAwake() override {
    btnClose->onClick.Add(this, [this] { Close(false); });
  }

  Engine::Ref<Engine::Button> btnClose;
};
