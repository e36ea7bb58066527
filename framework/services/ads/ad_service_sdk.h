/*
 * Passes each full-screen call to the queue of its format and keeps the banner's state here. The
 * queues and the banner delay hold a reference to this object: the queues ask it whether adverts
 * are available, and the delay calls its ShowBanner at the deadline.
 */
#pragma once

#include "framework/services/ads/ad_queue.h"
#include "framework/services/ads/first_banner_delay.h"

namespace Orvane {

// Adverts from the platform's advertising SDK.
class AdServiceSdk : public AdServiceImpl {
 public:
  bool isInited() const override { return isInited_; }
  void setIsInited(bool inited) override { isInited_ = inited; }
  void Init(const AdOptions& options, bool isPurchasedNoAds) override;

  // Ready means loaded, and visible means not hidden since. HideBanner without forceDestroy clears
  // only the second, so the next ShowBanner can reuse the banner.
  bool isVisibleBanner() const override { return bannerReady_ && bannerVisible_; }
  void SetFirstBannerDelay(int duration) override { bannerDelay_.Set(duration); }
  void ShowBanner(bool forceReload) override;
  void HideBanner(bool forceDestroy) override;

  void ShowInterstitial(Engine::Callback<bool> onComplete) override { interstitial_.Show(std::move(onComplete)); }
  void FetchInterstitial() override { interstitial_.Fetch(); }
  void ShowRewardVideo(Engine::Callback<bool> onComplete) override { video_.Show(std::move(onComplete)); }
  void FetchRewardVideo() override { video_.Fetch(); }

  void SetNoAdsPurchased(bool purchased) override;
  void OpenTestSuite() override;

  // What to enter at the network to be served test adverts.
  const std::string& GetTestDeviceId();

 private:
  void CreateBanner();
  void DestroyBanner();

  bool isInited_ = false;
  AdOptions options_;
  bool isPurchasedNoAds_ = false;
  // Empty until GetTestDeviceId first fills it.
  std::string deviceId_;

  std::unique_ptr<Engine::BannerAd> banner_;
  bool bannerReady_ = false;
  bool bannerVisible_ = false;
  FirstBannerDelay bannerDelay_{*this};

  AdQueue interstitial_{*this, AdQueue::Format::Interstitial};
  AdQueue video_{*this, AdQueue::Format::Video};
};

}  // namespace Orvane
