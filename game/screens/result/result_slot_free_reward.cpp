/*
 * Gives free coins and makes the player wait before the next gift. Two stored values drive it: the
 * step, which picks the wait, and the time when the next gift is ready. Reload compares that time
 * with the clock and either enables the button or starts a routine that updates the remaining time
 * and calls Reload again at its end. Taking a gift stores the next wait, adds the coins and opens
 * the gift screen, which may lead on to the review question.
 */
#include "game/screens/result/result_slot_free_reward.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/foundation/math/math_util.h"
#include "framework/foundation/platform/time_util.h"
#include "framework/foundation/tasks/routine_util.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/core/data/game_data.h"
#include "game/core/game_settings.h"
#include "game/core/services/analytic_helper.h"
#include "game/screens/buy/reward_feedback_panels.h"

using namespace Engine;
using namespace Orvane;

namespace {

// In seconds, wide enough for any clock: the stored time is an int, and its sums would not always be.
int64_t Now() { return std::llround(TimeUtil::GetTimeStampMS()); }
// A time beyond the range of int is stored as the nearest limit instead of wrapping round.
int ToStoredTime(int64_t time) {
  return static_cast<int>(std::clamp<int64_t>(time, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t LongestOf(const std::vector<int>& waits) { return waits.empty() ? 0 : std::ranges::max(waits); }

}  // namespace

void ResultSlotFreeReward::Describe(Fields<ResultSlotFreeReward>& fields) {
  fields.Add("prob", &ResultSlotFreeReward::prob)
      .Add("waitTimes", &ResultSlotFreeReward::waitTimes)
      .Add("btnGet", &ResultSlotFreeReward::btnGet)
      .Add("lblRemain", &ResultSlotFreeReward::lblRemain)
      .Add("pfKeyStep", &ResultSlotFreeReward::pfKeyStep)
      .Add("pfKeyTime", &ResultSlotFreeReward::pfKeyTime);
}

// Step 0 means that no gift has been taken yet, so the first one is offered without drawing lots.
bool ResultSlotFreeReward::CanUse() { return EncryptedPrefs::GetInt(pfKeyStep) == 0 || MathUtil::RandomBool(prob); }

void ResultSlotFreeReward::Init() {
  incrAmount = GameSettings::instance().rewardMoneyFree();
  // Both values are 0 before the first use. With the default waits this stores the present time
  // and step 0, so the first gift is ready at once.
  if (EncryptedPrefs::GetInt(pfKeyStep) == 0 && EncryptedPrefs::GetInt(pfKeyTime) == 0) BeginWait(0);
  btnGet->onClick.Add(this, &ResultSlotFreeReward::OnClickGet);
  Reload();
}

void ResultSlotFreeReward::Reload() {
  // Stops an earlier countdown first, so that two routines never write to the label.
  showRemainTime.Stop();
  // A clock moved back, or an edited save, would otherwise ask for a wait of years.
  const int64_t now = Now();
  const int64_t longestWait = LongestOf(waitTimes);
  int readyAt = EncryptedPrefs::GetInt(pfKeyTime);
  // With the default waits the longest is 3600, so a stored time 10000 seconds ahead is cut to
  // 3600 ahead and saved.
  if (readyAt > now + longestWait) readyAt = EncryptedPrefs::SetInt(pfKeyTime, ToStoredTime(now + longestWait));
  const bool isReady = now >= readyAt;
  btnGet->setIsEnabled(isReady);
  isReady ? lblRemain->setText("") : ShowRemainTime(readyAt);
}

void ResultSlotFreeReward::ShowRemainTime(int nextRewardTime) {
  showRemainTime = StartRoutine(DoShowRemainTime(nextRewardTime));
}

Routine ResultSlotFreeReward::DoShowRemainTime(int nextRewardTime) {
  int64_t remaining = 0;
  do {
    co_yield RoutineUtil::waitForMilliseconds100;
    remaining = nextRewardTime - Now();
    if (remaining > LongestOf(waitTimes)) break;  // the clock went back
    lblRemain->setText(TimeUtil::ConvertTime_HHMMSS(static_cast<int>(std::max<int64_t>(remaining, 0))));
  } while (remaining > 0);
  // Reads the stored time again: it enables the button if the wait is over, or shortens the wait
  // and starts a new countdown if the clock went back.
  Reload();
}

void ResultSlotFreeReward::OnClickGet() {
  AnalyticHelper::ReportResultAction(AnalyticHelper::ResultActions::gift);
  GameData& data = GameData::instance();
  data.IncrReviewWaitCount();
  btnGet->setIsEnabled(false);
  // With the six default waits, the first gift moves step 0 to 1, a wait of 60 seconds. From step
  // 5 the sum 6 is held at 5, so 3600 repeats.
  BeginWait(std::clamp(EncryptedPrefs::GetInt(pfKeyStep) + 1, 0, static_cast<int>(waitTimes.size()) - 1));
  data.IncrCoin(incrAmount, false);
  // The new countdown is not started here; that happens in the Reload when the result screen comes
  // back to the top.
  ShowGift();
}

void ResultSlotFreeReward::BeginWait(int step) {
  // at() throws on a step outside the list, and then neither value is stored.
  EncryptedPrefs::SetInt(pfKeyTime, ToStoredTime(Now() + waitTimes.at(step)));
  EncryptedPrefs::SetInt(pfKeyStep, step);
}

void ResultSlotFreeReward::ShowGift() {
  const Ref<UINavigationController> navigator = UINavigationController::instance();
  const auto screen = navigator->PushPanel(PanelType::FEEDBACK_REWARD_MORE).As<PanelFeedbackRewardMore>();
  screen->Init(incrAmount);
  // The navigator is captured by value because the callback runs after this method has returned.
  // Waiting for the close keeps the review question from covering the gift.
  screen->onClose.AddOnce(this, [navigator](bool) {
    if (GameData::instance().CanShowReview()) navigator->PushPanel(PanelType::REVIEW);
  });
}
