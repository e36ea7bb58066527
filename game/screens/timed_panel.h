#pragma once

#include "game/screens/panel_base.h"

// A screen that ends by itself after a while, or on a tap once a shorter while has passed.
class TimedPanel : public PanelBase {
 public:
  static void Describe(Engine::Fields<TimedPanel>& fields);

 protected:
  explicit TimedPanel(float defaultDuration) : waitDuration(defaultDuration) {}

  void StartWaitDuration();
  void OnClick_Screen();

  virtual void OnWaitOver() = 0;

 private:
  Engine::Routine DoWaitDuration();

  // In seconds.
  float waitDuration;
  float waitDurationMin = 0.7f;
  float elapsed = 0;

  Orvane::Task wait_;
};
