#pragma once

#include <map>
#include <string>

#include "engine/core/callback.h"

namespace Orvane {

// "APP_ID", and the ad unit ids "BANNER", "INTERSTITIAL" and "VIDEO".
using AdOptions = std::map<std::string, std::string>;

// The base of advert services, and itself the service that has no adverts.
class AdServiceImpl : public Engine::Object {
 public:
  // Initialised and online.
  virtual bool available() const;
  virtual bool isInited() const { return false; }
  virtual void setIsInited(bool /*inited*/) {}
  virtual void Init(const AdOptions& /*options*/, bool /*isPurchasedNoAds*/) {}

  virtual bool isVisibleBanner() const { return false; }
  virtual void SetFirstBannerDelay(int /*duration*/) {}
  virtual void ShowBanner(bool /*forceReload*/) {}
  virtual void HideBanner(bool /*forceDestroy*/) {}

  virtual void ShowInterstitial(Engine::Callback<bool> onComplete) { onComplete(false); }
  virtual void FetchInterstitial() {}
  virtual void ShowRewardVideo(Engine::Callback<bool> onComplete) { onComplete(false); }
  virtual void FetchRewardVideo() {}
  virtual void FetchAll();

  virtual void SetNoAdsPurchased(bool /*purchased*/) {}
  virtual void OpenTestSuite() {}
};

}  // namespace Orvane
