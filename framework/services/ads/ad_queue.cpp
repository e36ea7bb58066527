#include "framework/services/ads/ad_queue.h"

#include "engine/core/log.h"
#include "framework/foundation/tasks/routine_util.h"

using namespace Engine;

namespace Orvane {
namespace {

// Tenths of a second for which a closed video's reward may still arrive.
constexpr int kRewardChecks = 5;

}  // namespace

// A request that loses its place, here or in Fetch, is answered too: its screen blocks all input until it is.
void AdQueue::Show(Callback<bool> onComplete) {
  if (!service_.available()) return onComplete(false);
  const auto displaced = std::exchange(onClose_, std::move(onComplete));
  if (isLoaded()) {
    if (!task_.Running()) {
      WarnOfMissingRoutine();
      task_ = Task(this, Run());
    }
    ad_->Show();
  } else {
    Create();
  }
  if (displaced) (*displaced)(false);
}

void AdQueue::Fetch() {
  if (!service_.available()) return;
  const auto displaced = std::exchange(onClose_, std::nullopt);
  if (!isLoaded()) Create();
  if (displaced) (*displaced)(false);
}

void AdQueue::Create() {
  Destroy();
  AdSdk& sdk = AdSdk::current();
  ad_ = format_ == Format::Video ? sdk.CreateRewardedVideo(unitId) : sdk.CreateInterstitial(unitId);
  Listen();
  ad_->Load(AdRequest());
  task_ = Task(this, Run());
}

void AdQueue::Listen() {
  const auto queue = [this](Signal<>& event, AdState state) {
    event.Add(this, [this, state] { states_.push_back(state); });
  };
  queue(ad_->loaded, AdState::AdLoaded);
  queue(ad_->failedToLoad, AdState::AdFailedToLoad);
  queue(ad_->opening, AdState::AdOpening);
  queue(ad_->failedToShow, AdState::AdFailedToShow);

  const bool isVideo = format_ == Format::Video;
  const AdState unearned = isVideo ? AdState::AdWaitReward : AdState::AdFailedToShow;
  (isVideo ? ad_->earnedReward : ad_->opening).Add(this, [this] { isEarned_ = true; });
  ad_->closed.Add(this, [this, unearned] { states_.push_back(isEarned_ ? AdState::AdClosed : unearned); });
}

void AdQueue::Destroy() {
  task_.Stop();
  rewardTask_.Stop();
  states_.clear();
  isEarned_ = false;
  ad_ = nullptr;
}

void AdQueue::WarnOfMissingRoutine() const {
  if (format_ == Format::Video) {
    Log::Warning("[ORVANE::AdServiceSdk] ++{0}:: videoTask == null", "ShowRewardVideo");
  } else {
    Log::Warning("[ORVANE::AdServiceSdk] ++{0}:: interstitialTask == null", "ShowInterstitial");
  }
}

// Until Destroy stops it.
Routine AdQueue::Run() {
  for (;;) {
    co_yield RoutineUtil::waitForEndOfFrame;
    if (states_.empty()) continue;
    const AdState state = states_.front();
    states_.pop_front();
    React(state);
  }
}

void AdQueue::React(AdState state) {
  switch (state) {
    case AdState::AdLoaded:
      // Show may have got there first, between the event and the end of its frame.
      if (onClose_ && isLoaded()) ad_->Show();
      break;
    case AdState::AdWaitReward:
      rewardTask_.Stop();
      rewardTask_ = Task(this, WaitForReward());
      break;
    case AdState::AdFailedToLoad:
    case AdState::AdFailedToShow: Finish(false); break;
    case AdState::AdClosed: Finish(true); break;
    default: break;
  }
}

Routine AdQueue::WaitForReward() {
  int checks = 0;
  do {
    co_yield RoutineUtil::waitForMilliseconds100;
  } while (!isEarned_ && ++checks < kRewardChecks);
  states_.push_back(isEarned_ ? AdState::AdClosed : AdState::AdFailedToShow);
}

void AdQueue::Finish(bool result) {
  Destroy();
  const auto onClose = std::exchange(onClose_, std::nullopt);
  if (!onClose) return;

  // The callback may ask for another advert, or replace the whole service.
  const Ref<AdQueue> self = this;
  (*onClose)(result);
  if (self && !onClose_) Fetch();
}

}  // namespace Orvane
