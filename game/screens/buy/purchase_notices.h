#pragma once

#include "game/screens/timed_panel.h"

// A message that a tap on the backdrop closes.
class NoticePanel : public PanelBase {
 private:
  void OnStart() override { CatchFallThroughTouchEvent({this, &NoticePanel::OnClick_Screen}, true); }

  void OnClick_Screen() {
    CatchFallThroughTouchEvent({}, true);
    Close(false);
  }
};

class PanelCompleteBuy : public NoticePanel {
 public:
  void Init() {}
};

class PanelProductRestored : public NoticePanel {};

// Confirms a purchase, and closes by itself.
class PanelFeedbackBuy : public TimedPanel {
 public:
  PanelFeedbackBuy() : TimedPanel(2) {}

 private:
  void OnStart() override {
    CatchFallThroughTouchEvent({this, &PanelFeedbackBuy::OnClick_Screen}, true);
    StartWaitDuration();
  }

  void OnWaitOver() override { Close(false); }
};
