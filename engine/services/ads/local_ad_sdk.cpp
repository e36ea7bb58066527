/*
 * Plays out an advert's life without a network: each advert notes what it was asked in the shared
 * sdk, picks the outcome from the sdk's fields, and posts its events through the sdk's answers.
 * The advert owns what it posts, so events still waiting are dropped when it is destroyed.
 */
#include "engine/services/ads/local_ad_sdk.h"

#include "engine/host/application.h"

namespace Engine {
namespace {

template <class Format>
class LocalAdvert : public Format {
 public:
  LocalAdvert(LocalAdSdk& sdk, std::string unitId) : sdk_(sdk), unitId_(std::move(unitId)) {}

  void Load(const AdRequest&) override {
    sdk_.loadedUnits.push_back(unitId_);
    // Decided when Load is called; changing hasAdverts later does not alter an answer already
    // posted.
    if (!sdk_.hasAdverts) return Raise(this->failedToLoad);
    sdk_.answers.Post(this, [this] {
      // The state changes in the same answer as the event and ahead of it, so a handler already
      // finds the advert loaded.
      OnLoaded();
      this->loaded.Fire();
    });
  }

 protected:
  virtual void OnLoaded() = 0;

  void Raise(const Signal<>& event, float extraDelay = 0) {
    sdk_.answers.Post(this, std::bind_front(&Signal<>::Fire, &event), extraDelay);
  }

  LocalAdSdk& sdk_;
  const std::string unitId_;
};

class LocalBanner final : public LocalAdvert<BannerAd> {
 public:
  using LocalAdvert::LocalAdvert;
  // Keeps bannersOnScreen right when a banner is destroyed while shown.
  ~LocalBanner() override { Hide(); }

  void Show() override { SetOnScreen(true); }
  void Hide() override { SetOnScreen(false); }

 private:
  void OnLoaded() override { Show(); }

  // Adds the change, not the state: showing twice adds 1 and then 1 - 1 = 0, and hiding a hidden
  // banner adds 0.
  void SetOnScreen(bool isOnScreen) { sdk_.bannersOnScreen += isOnScreen - std::exchange(isOnScreen_, isOnScreen); }

  bool isOnScreen_ = false;
};

class LocalFullScreenAd final : public LocalAdvert<FullScreenAd> {
 public:
  enum class Kind { Interstitial, Video };

  LocalFullScreenAd(LocalAdSdk& sdk, std::string unitId, Kind kind)
      : LocalAdvert(sdk, std::move(unitId)), isVideo_(kind == Kind::Video) {}

  bool isLoaded() const override { return isLoaded_; }

  void Show() override {
    using Showing = LocalAdSdk::Showing;
    sdk_.shownUnits.push_back(unitId_);
    // The exchange comes first, so every Show uses up the load, even one set to fail.
    if (!std::exchange(isLoaded_, false) || sdk_.showing == Showing::Fails) {
      return Raise(isVideo_ ? failedToShow : closed);
    }
    Raise(opening);
    // Counted at once, before earnedReward is raised, and for a late reward too.
    sdk_.rewardsGiven += isVideo_ && sdk_.showing != Showing::Skipped;
    if (isVideo_ && sdk_.showing == Showing::Watched) Raise(earnedReward);
    Raise(closed);
    if (isVideo_ && sdk_.showing == Showing::RewardedLate) Raise(earnedReward, sdk_.rewardDelay);
  }

 private:
  void OnLoaded() override { isLoaded_ = true; }

  const bool isVideo_;
  bool isLoaded_ = false;
};

}  // namespace

AdSdk& AdSdk::current() { return LocalAdSdk::instance(); }

LocalAdSdk& LocalAdSdk::instance() {
  // Never deleted, so a banner destroyed during shutdown can still reach its count.
  static auto* const sdk = new LocalAdSdk;
  return *sdk;
}

std::unique_ptr<BannerAd> LocalAdSdk::CreateBanner(const std::string& unitId, BannerAd::Size, BannerAd::Position) {
  return std::make_unique<LocalBanner>(*this, unitId);
}

std::unique_ptr<FullScreenAd> LocalAdSdk::CreateInterstitial(const std::string& unitId) {
  return std::make_unique<LocalFullScreenAd>(*this, unitId, LocalFullScreenAd::Kind::Interstitial);
}

std::unique_ptr<FullScreenAd> LocalAdSdk::CreateRewardedVideo(const std::string& unitId) {
  return std::make_unique<LocalFullScreenAd>(*this, unitId, LocalFullScreenAd::Kind::Video);
}

std::string LocalAdSdk::systemDeviceId() const { return Application::host().device().name; }

}  // namespace Engine
