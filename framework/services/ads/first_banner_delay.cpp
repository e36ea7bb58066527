/*
 * Checks a deadline against the clock and runs at most one waiting task, which calls the service
 * back afterwards.
 */
#include "framework/services/ads/first_banner_delay.h"

#include "framework/foundation/platform/time_util.h"

using namespace Engine;

namespace Orvane {

void FirstBannerDelay::Set(int duration) {
  bannerAvailableTime_ = int64_t{TimeUtil::GetTimeStamp()} + duration;
  isPastBannerDelay = false;
}

bool FirstBannerDelay::PassOrWait() {
  if (isOver()) {
    Cancel();
    return true;
  }
  if (!taskLazyShowBanner_.Running()) taskLazyShowBanner_ = Task(service_, LazyShowBanner());
  return false;
}

// LazyShowBanner can get here through ShowBanner and PassOrWait, inside the very task being
// stopped, so the member is emptied first.
void FirstBannerDelay::Cancel() { std::exchange(taskLazyShowBanner_, {}).Stop(); }

bool FirstBannerDelay::isOver() const { return isPastBannerDelay || TimeUtil::GetTimeStamp() >= bannerAvailableTime_; }

Routine FirstBannerDelay::LazyShowBanner() {
  while (!isOver()) co_yield NextFrame();
  service_.ShowBanner(true);
}

}  // namespace Orvane
