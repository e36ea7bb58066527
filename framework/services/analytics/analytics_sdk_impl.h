/*
 * Declares an AnalyticsImpl that works through one borrowed Engine::AnalyticsSdk. Reports come in
 * through the overridden Init, Set, Record and Track methods, while the private Send and SendError
 * take what an event needs: a name or id, its texts and, for Send, optional parameters. The SDK
 * reference is the only state this class adds, so it keeps no report between calls.
 */
#pragma once

#include "engine/services/analytics_sdk.h"
#include "framework/services/analytics/analytics_impl.h"

namespace Orvane {

// Turns each report into an event of the analytics SDK. That takes only texts, so AnalyticValues are not sent.
class AnalyticsSdkImpl : public AnalyticsImpl {
 public:
  // Only binds the reference, so whoever creates this object must keep the SDK alive for as long
  // as it is used.
  explicit AnalyticsSdkImpl(Engine::AnalyticsSdk& sdk) : sdk_(sdk) {}

  using AnalyticsImpl::TrackCustomEvent, AnalyticsImpl::TrackPlayingEnd;
  using AnalyticsImpl::TrackWatchAds, AnalyticsImpl::TrackWatchAdsComplete;

  void Init(const AnalyticParameters& options) override;
  void TrackClientError(const std::string& code, const std::string& where, const std::string& desc) override;
  void TrackServerError(const std::string& code, const std::string& where, const std::string& desc) override;
  void RecordCustomException(const std::string& name, const std::string& reason,
                             const std::string& stackTrace) override;
  void SetUserId(const std::string& uid, const std::string& name) override;
  void TrackLogin(const std::string& uid, const std::string& platformType) override;
  void TrackView(const std::string& view, const std::string& extra) override;
  void TrackPromotionClickDownload(const std::string& appId) override;
  void TrackPromotionInstalled(const std::string& appId) override;
  void TrackSocial(const std::string& action, int amount) override;
  // An override hides the base class's other overloads of its name. The using declarations above
  // bring them back for this method, TrackWatchAdsComplete, TrackPlayingEnd and TrackCustomEvent.
  void TrackWatchAds(const std::string& view, AnalyticParameters parameters) override;
  void TrackWatchAdsComplete(const std::string& view, AnalyticParameters parameters) override;
  void TrackBuy(const std::string& item, int amount, const std::string& where) override;
  void TrackBuyComplete(const std::string& item, int amount, const std::string& where) override;
  void TrackUse(const std::string& item, int amount, const std::string& where) override;
  void TrackPurchasing(const std::string& productId, float price, const std::string& desc) override;
  void TrackPurchaseComplete(const std::string& productId, float price, const std::string& desc) override;
  void TrackTutorial(int tutorialId) override;
  void TrackTutorialStart(int tutorialId) override;
  void TrackTutorialEnd(int tutorialId) override;
  void TrackPlaying(int gameId) override;
  void TrackPlayingStart(int gameId) override;
  void TrackPlayingEnd(int gameId, float score, bool clear, AnalyticParameters parameters) override;
  void TrackCustomEvent(const std::string& eventName, AnalyticParameters parameters) override;

 private:
  // Takes the same three texts as TrackClientError and TrackServerError, plus an `id`.
  void SendError(const char* id, const std::string& code, const std::string& where, const std::string& desc);
  void Send(const char* event, const std::string& cid, AnalyticParameters parameters = {});

  // A reference cannot be rebound, so the object stays with one SDK and cannot be assigned to.
  Engine::AnalyticsSdk& sdk_;
};

}  // namespace Orvane
