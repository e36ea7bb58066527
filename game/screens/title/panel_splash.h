#pragma once

#include "game/screens/timed_panel.h"

// The logo. It hears only of taps that land on no part of the interface.
class PanelSplash : public TimedPanel {
 public:
  PanelSplash() : TimedPanel(2.5f) {}

 private:
  void OnStart() override;
  void OnWaitOver() override { MoveToTitle(); }
  void MoveToTitle();
};
