#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"

namespace Engine {

struct AdRequest {};

// One advert of any format. Its events are raised on the main thread, never inside a call, and end with its life.
class Advert : public Object {
 public:
  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;

  Signal<> loaded, failedToLoad, opening;
};

// Appears by itself once it has loaded.
class BannerAd : public Advert {
 public:
  enum class Size { Standard };
  enum class Position { Top, Bottom };

  virtual void Hide() = 0;
};

// An interstitial or a rewarded video, good for one showing. An interstitial that cannot be shown closes without
// opening; only a video raises `failedToShow` and `earnedReward`, the latter possibly after `closed`.
class FullScreenAd : public Advert {
 public:
  virtual bool isLoaded() const = 0;

  Signal<> failedToShow, earnedReward, closed;
};

// An advertising network.
class AdSdk {
 public:
  // This platform's.
  static AdSdk& current();

  virtual ~AdSdk() = default;

  virtual void SetPausesApplication(bool pauses) = 0;
  virtual void Initialize(const std::string& applicationId) = 0;

  virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerAd::Size size,
                                                 BannerAd::Position position) = 0;
  virtual std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::unique_ptr<FullScreenAd> CreateRewardedVideo(const std::string& unitId) = 0;

  virtual void OpenTestSuite() = 0;

  // The system's own id of the device, by which the network knows test devices: on Android, "android_id".
  virtual std::string systemDeviceId() const = 0;
};

}  // namespace Engine
