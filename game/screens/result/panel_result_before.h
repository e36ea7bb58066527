#pragma once

#include "game/screens/panel_base.h"

// The step between a run and its result. It shows nothing, and closes as soon as it has opened.
class PanelResultBefore : public PanelBase {
 public:
  void GoBack() override {}

 private:
  void OnStart() override;
  void OnAfterClosing() override;
  void OnCompleteAdInterstitial(bool success);
};
