#pragma once

#include "game/screens/panel_base.h"

// Shown during a sign-in to the game services. Whoever pushed it pops it.
class PanelSocialLogin : public PanelBase {
 public:
  void GoBack() override {}
};
