#pragma once

#include <deque>

#include "engine/services/ads/ad_sdk.h"
#include "framework/foundation/tasks/task.h"
#include "framework/services/ads/ad_control.h"

namespace Orvane {

// The adverts of one full-screen format, one after another. An SDK raises its events at awkward moments, so they only
// join a queue, of which a routine handles one at the end of each frame.
class AdQueue : public Engine::Object {
 public:
  enum class Format { Interstitial, Video };

  AdQueue(const AdServiceImpl& service, Format format) : service_(service), format_(format) {}

  // Shows the loaded advert, or one as soon as it has loaded; after the answer, fetches the next.
  void Show(Engine::Callback<bool> onComplete);

  // Loads an advert unless one is loaded.
  void Fetch();

  std::string unitId;

 private:
  using AdState = AdControl::AdState;

  bool isLoaded() const { return ad_ && ad_->isLoaded(); }

  void Create();
  void Listen();
  void Destroy();
  void WarnOfMissingRoutine() const;

  Engine::Routine Run();
  void React(AdState state);
  Engine::Routine WaitForReward();
  void Finish(bool result);

  const AdServiceImpl& service_;
  const Format format_;
  std::unique_ptr<Engine::FullScreenAd> ad_;
  std::deque<AdState> states_;
  Task task_, rewardTask_;
  bool isEarned_ = false;                          // the interstitial opened, or the video gave its reward
  std::optional<Engine::Callback<bool>> onClose_;  // present while a request waits, even one that nobody listens to
};

}  // namespace Orvane
