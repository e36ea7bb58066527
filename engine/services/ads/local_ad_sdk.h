#pragma once

#include <vector>

#include "engine/services/ads/ad_sdk.h"
#include "engine/services/late_answers.h"

namespace Engine {

// The advertising network of a platform that has none. It draws nothing; its fields say how its adverts fare.
class LocalAdSdk : public AdSdk {
 public:
  enum class Showing {
    Watched,
    Skipped,       // a video closes without its reward
    RewardedLate,  // a video's reward comes `rewardDelay` after it closes
    Fails
  };

  static LocalAdSdk& instance();

  void SetPausesApplication(bool pauses) override { pausesApplication = pauses; }
  void Initialize(const std::string& id) override { applicationId = id; }

  std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerAd::Size size,
                                         BannerAd::Position position) override;
  std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) override;
  std::unique_ptr<FullScreenAd> CreateRewardedVideo(const std::string& unitId) override;

  void OpenTestSuite() override { ++testSuiteOpenings; }
  std::string systemDeviceId() const override;

  // How it behaves.
  LateAnswers answers;
  bool hasAdverts = true;  // without any, loading fails
  Showing showing = Showing::Watched;
  float rewardDelay = 0.2f;

  // What it was asked.
  bool pausesApplication = false;
  std::string applicationId;
  std::vector<std::string> loadedUnits, shownUnits;
  int rewardsGiven = 0;
  int bannersOnScreen = 0;
  int testSuiteOpenings = 0;
};

}  // namespace Engine
