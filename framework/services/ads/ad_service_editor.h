#pragma once

#include "framework/services/ads/first_banner_delay.h"

namespace Orvane {

// For working on the game without an SDK: the banner is only a flag, and every advert succeeds after a moment.
class AdServiceEditor : public AdServiceImpl {
 public:
  bool isInited() const override { return isInited_; }
  void setIsInited(bool inited) override { isInited_ = inited; }
  void Init(const AdOptions& options, bool isPurchasedNoAds) override;

  bool isVisibleBanner() const override { return bannerVisible_; }
  void SetFirstBannerDelay(int duration) override { bannerDelay_.Set(duration); }
  void ShowBanner(bool forceReload) override;
  void HideBanner(bool forceDestroy) override;

  void ShowInterstitial(Engine::Callback<bool> onComplete) override { PretendToShow(std::move(onComplete)); }
  void ShowRewardVideo(Engine::Callback<bool> onComplete) override { PretendToShow(std::move(onComplete)); }

  void SetNoAdsPurchased(bool purchased) override { isPurchasedNoAds_ = purchased; }

 private:
  void PretendToShow(Engine::Callback<bool> onComplete);

  bool isInited_ = false;
  AdOptions options_;
  bool isPurchasedNoAds_ = false;
  bool bannerVisible_ = false;
  FirstBannerDelay bannerDelay_{*this};
};

}  // namespace Orvane
