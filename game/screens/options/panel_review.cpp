/*
 * Binds the two buttons of the review question; each answer reports its own analytics action and
 * closes the screen with false. The review wait count is reset as the screen wakes, so it starts
 * over whichever button is pressed.
 */
#include "game/screens/options/panel_review.h"

#include "framework/services/review/rate_control.h"
#include "game/core/data/game_data.h"
#include "game/core/services/analytic_helper.h"

using namespace Engine;
using namespace Orvane;

void PanelReview::Describe(Fields<PanelReview>& fields) {
  fields.Inherit<PanelBase>().Add("btnClose", &PanelReview::btnClose).Add("btnYes", &PanelReview::btnYes);
}

void PanelReview::OnAwake() { GameData::instance().ResetReviewWaitCount(); }

void PanelReview::OnStart() {
  btnClose->onClick.Add(this, &PanelReview::OnClick_Close);
  btnYes->onClick.Add(this, &PanelReview::OnClick_Yes);
}

void PanelReview::OnClick_Close() {
  AnalyticHelper::ReportReviewAction(AnalyticHelper::ReviewActions::close);
  Close(false);
}

void PanelReview::OnClick_Yes() {
  AnalyticHelper::ReportReviewAction(AnalyticHelper::ReviewActions::yes);
  // Recorded before the prompt is asked for, so the flag does not depend on what the prompt does.
  GameData::instance().SetConfirmedReview();
  RateControl::instance().ShowPrompt();
  Close(false);
}
