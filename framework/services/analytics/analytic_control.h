/*
 * Forwards static calls to one shared AnalyticsImpl, which impl() creates on first use. A call
 * made before Init therefore reaches the back end too, but without the options. The façade adds
 * default arguments and nothing else: it neither checks nor queues, and the back end runs on the
 * caller's thread.
 */
#pragma once

#include "framework/services/analytics/analytics_impl.h"

namespace Orvane {

// The analytics façade. No operation fails, and RecordCustomException may be called on any thread.
class AnalyticControl {
 public:
  static void Init(const AnalyticParameters& options) { impl().Init(options); }
  // An empty desc counts as none, and the back end then leaves that parameter out.
  static void TrackClientError(const std::string& code, const std::string& where, const std::string& desc = {}) {
    impl().TrackClientError(code, where, desc);
  }
  static void TrackServerError(const std::string& code, const std::string& where, const std::string& desc = {}) {
    impl().TrackServerError(code, where, desc);
  }
  // Several threads may make the first call at once, since C++ initialises the static objects in
  // impl() only once.
  static void RecordCustomException(const std::string& name, const std::string& reason,
                                    const std::string& stackTrace = {}) {
    impl().RecordCustomException(name, reason, stackTrace);
  }
  static void SetUserId(const std::string& uid, const std::string& name = {}) { impl().SetUserId(uid, name); }
  static void TrackLogin(const std::string& uid, const std::string& platformType = {}) {
    impl().TrackLogin(uid, platformType);
  }
  static void TrackView(const std::string& view, const std::string& extra = {}) { impl().TrackView(view, extra); }
  static void TrackPromotionClickDownload(const std::string& appId) { impl().TrackPromotionClickDownload(appId); }
  static void TrackPromotionInstalled(const std::string& appId) { impl().TrackPromotionInstalled(appId); }
  static void TrackSocial(const std::string& action, int amount) { impl().TrackSocial(action, amount); }
  // Takes the map by value and moves it on, so the back end can add keys of its own, such as
  // "cid", without touching the caller's map.
  static void TrackWatchAds(const std::string& view, AnalyticParameters parameters = {}) {
    impl().TrackWatchAds(view, std::move(parameters));
  }
  // Has no default for parameters, so a call with the view alone picks the overload above.
  static void TrackWatchAds(const std::string& view, const AnalyticValues& parameters) {
    impl().TrackWatchAds(view, parameters);
  }
  static void TrackWatchAdsComplete(const std::string& view, AnalyticParameters parameters = {}) {
    impl().TrackWatchAdsComplete(view, std::move(parameters));
  }
  static void TrackWatchAdsComplete(const std::string& view, const AnalyticValues& parameters) {
    impl().TrackWatchAdsComplete(view, parameters);
  }
  static void TrackBuy(const std::string& item, int amount, const std::string& where = {}) {
    impl().TrackBuy(item, amount, where);
  }
  static void TrackBuyComplete(const std::string& item, int amount, const std::string& where = {}) {
    impl().TrackBuyComplete(item, amount, where);
  }
  static void TrackUse(const std::string& item, int amount, const std::string& where = {}) {
    impl().TrackUse(item, amount, where);
  }
  // The currency is not asked for here, as the back end takes it from the platform.
  static void TrackPurchasing(const std::string& productId, float price, const std::string& desc = {}) {
    impl().TrackPurchasing(productId, price, desc);
  }
  static void TrackPurchaseComplete(const std::string& productId, float price, const std::string& desc = {}) {
    impl().TrackPurchaseComplete(productId, price, desc);
  }
  static void TrackTutorial(int tutorialId) { impl().TrackTutorial(tutorialId); }
  // Start and end become the same event in the back end, told apart by a "success" of 0 or 1.
  static void TrackTutorialStart(int tutorialId) { impl().TrackTutorialStart(tutorialId); }
  static void TrackTutorialEnd(int tutorialId) { impl().TrackTutorialEnd(tutorialId); }
  static void TrackPlaying(int gameId) { impl().TrackPlaying(gameId); }
  static void TrackPlayingStart(int gameId) { impl().TrackPlayingStart(gameId); }
  static void TrackPlayingEnd(int gameId, float score, bool clear, AnalyticParameters parameters = {}) {
    impl().TrackPlayingEnd(gameId, score, clear, std::move(parameters));
  }
  static void TrackPlayingEnd(int gameId, float score, bool clear, const AnalyticValues& parameters) {
    impl().TrackPlayingEnd(gameId, score, clear, parameters);
  }
  static void TrackCustomEvent(const std::string& eventName, AnalyticParameters parameters = {}) {
    impl().TrackCustomEvent(eventName, std::move(parameters));
  }
  static void TrackCustomEvent(const std::string& eventName, const AnalyticValues& parameters) {
    impl().TrackCustomEvent(eventName, parameters);
  }

 private:
  // Defined in the source file, so that callers depend on the base class and not on the chosen
  // back end.
  static AnalyticsImpl& impl();
};

}  // namespace Orvane
