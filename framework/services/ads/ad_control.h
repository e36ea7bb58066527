#pragma once

#include <memory>

#include "framework/foundation/singletons/singleton_mb.h"
#include "framework/services/ads/ad_service_impl.h"

namespace Orvane {

// The game's one way to adverts. Until Init has installed a service, every advert answers false at once and everything
// else does nothing.
class AdControl : public SingletonMB<AdControl> {
 public:
  enum class AdState {
    None,
    AdLoaded,
    AdFailedToLoad,
    AdOpening,
    AdFailedToShow,
    UserEarnedReward,
    AdClosed,
    AdWaitReward
  };

  void Init(const AdOptions& options, bool disabledDefaultAd);

  bool available() const { return impl_->available(); }
  bool isInited() const { return impl_->isInited(); }
  bool isVisibleBanner() const { return impl_->isVisibleBanner(); }

  // No banner appears until that many seconds from now.
  void SetFirstBannerDelay(int duration) { impl_->SetFirstBannerDelay(duration); }
  void ShowBanner(bool forceReload) { impl_->ShowBanner(forceReload); }
  void HideBanner(bool forceDestroy) { impl_->HideBanner(forceDestroy); }

  // True when the advert was shown to its end and, for a video, the reward was earned.
  void ShowInterstitial(Engine::Callback<bool> onComplete) { impl_->ShowInterstitial(std::move(onComplete)); }
  void ShowRewardVideo(Engine::Callback<bool> onComplete) { impl_->ShowRewardVideo(std::move(onComplete)); }

  void FetchInterstitial() { impl_->FetchInterstitial(); }
  void FetchRewardVideo() { impl_->FetchRewardVideo(); }
  void FetchAll() { impl_->FetchAll(); }

  void SetNoAdsPurchased(bool purchased) { impl_->SetNoAdsPurchased(purchased); }
  void OpenTestSuite() { impl_->OpenTestSuite(); }

 private:
  std::unique_ptr<AdServiceImpl> impl_ = std::make_unique<AdServiceImpl>();
};

}  // namespace Orvane
