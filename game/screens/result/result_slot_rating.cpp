/*
 * Offers a rating prompt from a button on a result slot. CanUse decides whether the slot applies,
 * and a tap reports the action, spends the button and then asks for the prompt.
 */
#include "game/screens/result/result_slot_rating.h"

#include "framework/foundation/platform/platform_util.h"
#include "game/core/data/game_data.h"
#include "game/core/services/analytic_helper.h"

using namespace Engine;
using namespace Orvane;

void ResultSlotRating::Describe(Fields<ResultSlotRating>& fields) {
  fields.Add("btnOpen", &ResultSlotRating::btnOpen)
      .Add("promptType", &ResultSlotRating::promptType)
      .Add("repeatType", &ResultSlotRating::repeatType)
      .Add("rules", &ResultSlotRating::rules);
}

bool ResultSlotRating::CanUse() {
  return PlatformUtil::CanUseInternet() && RateControl::instance().ShouldPrompt(promptType, repeatType, rules);
}

void ResultSlotRating::OnClickOpen() {
  AnalyticHelper::ReportResultAction(AnalyticHelper::ResultActions::rate);
  // Set before Reload, which reads it, so the button is disabled by the time the prompt is
  // requested.
  opened = true;
  Reload();
  GameData::instance().SetConfirmedReview();
  RateControl::instance().ShowPrompt();
}
