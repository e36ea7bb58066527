#pragma once

#include <any>
#include <map>
#include <string>

namespace Orvane {

using AnalyticParameters = std::map<std::string, std::string>;

// Parameters of any type, for a back end that can send them.
struct AnalyticValues {
  // Explicit and alone, so that a braced list of parameters always means AnalyticParameters.
  explicit AnalyticValues() = default;

  std::map<std::string, std::any> table;
};

enum class AnalyticServiceType { First, Second, Third, Engine, Sdk };

// The base of the analytics back ends, which reports nothing.
class AnalyticsImpl {
 public:
  static constexpr const char* EVENT_ERROR_CLIENT = "ERROR_CLIENT";
  static constexpr const char* EVENT_ERROR_SEREVR = "ERROR_SEREVR";
  static constexpr const char* EVENT_CUSTOM_EXCEPTION = "CUSTOM_EXCEPTION";
  static constexpr const char* EVENT_LOGIN = "LOGIN";
  static constexpr const char* EVENT_PAGE_VIEW = "PAGE_VIEW";
  static constexpr const char* EVENT_PROMOTION_CLICK = "PROMOTION_CLICK";
  static constexpr const char* EVENT_PROMOTION_INSTALLED = "PROMOTION_INSTALLED";
  static constexpr const char* EVENT_SOCIAL = "SOCIAL";
  static constexpr const char* EVENT_WATCH = "WATCH";
  static constexpr const char* EVENT_WATCH_COMPLETE = "WATCH_COMPLETE";
  static constexpr const char* EVENT_BUY = "BUY";
  static constexpr const char* EVENT_BUY_COMPLETE = "BUY_COMPLETE";
  static constexpr const char* EVENT_USE = "USE";
  static constexpr const char* EVENT_PURCHASING = "PURCHASING";
  static constexpr const char* EVENT_TUTORIAL_COMPLETE = "TUTORIAL_COMPLETE";
  static constexpr const char* EVENT_GAME_PLAYING = "GAME_PLAYING";
  static constexpr const char* EVENT_GAME_CLEAR = "GAME_CLEAR";

  virtual ~AnalyticsImpl() = default;

  virtual void Init(const AnalyticParameters& /*options*/) {}
  virtual void TrackClientError(const std::string& /*code*/, const std::string& /*where*/,
                                const std::string& /*desc*/) {}
  virtual void TrackServerError(const std::string& /*code*/, const std::string& /*where*/,
                                const std::string& /*desc*/) {}
  virtual void RecordCustomException(const std::string& /*name*/, const std::string& /*reason*/,
                                     const std::string& /*stackTrace*/) {}
  virtual void SetUserId(const std::string& /*uid*/, const std::string& /*name*/) {}
  virtual void TrackLogin(const std::string& /*uid*/, const std::string& /*platformType*/) {}
  virtual void TrackView(const std::string& /*view*/, const std::string& /*extra*/) {}
  virtual void TrackPromotionClickDownload(const std::string& /*appId*/) {}
  virtual void TrackPromotionInstalled(const std::string& /*appId*/) {}
  virtual void TrackSocial(const std::string& /*action*/, int /*amount*/) {}
  virtual void TrackWatchAds(const std::string& /*view*/, AnalyticParameters /*parameters*/) {}
  virtual void TrackWatchAds(const std::string& /*view*/, const AnalyticValues& /*parameters*/) {}
  virtual void TrackWatchAdsComplete(const std::string& /*view*/, AnalyticParameters /*parameters*/) {}
  virtual void TrackWatchAdsComplete(const std::string& /*view*/, const AnalyticValues& /*parameters*/) {}
  virtual void TrackBuy(const std::string& /*item*/, int /*amount*/, const std::string& /*where*/) {}
  virtual void TrackBuyComplete(const std::string& /*item*/, int /*amount*/, const std::string& /*where*/) {}
  virtual void TrackUse(const std::string& /*item*/, int /*amount*/, const std::string& /*where*/) {}
  virtual void TrackPurchasing(const std::string& /*productId*/, float /*price*/, const std::string& /*desc*/) {}
  virtual void TrackPurchaseComplete(const std::string& /*productId*/, float /*price*/, const std::string& /*desc*/) {}
  virtual void TrackTutorial(int /*tutorialId*/) {}
  virtual void TrackTutorialStart(int /*tutorialId*/) {}
  virtual void TrackTutorialEnd(int /*tutorialId*/) {}
  virtual void TrackPlaying(int /*gameId*/) {}
  virtual void TrackPlayingStart(int /*gameId*/) {}
  virtual void TrackPlayingEnd(int /*gameId*/, float /*score*/, bool /*clear*/, AnalyticParameters /*parameters*/) {}
  virtual void TrackPlayingEnd(int /*gameId*/, float /*score*/, bool /*clear*/, const AnalyticValues& /*parameters*/) {}
  virtual void TrackCustomEvent(const std::string& /*eventName*/, AnalyticParameters /*parameters*/) {}
  virtual void TrackCustomEvent(const std::string& /*eventName*/, const AnalyticValues& /*parameters*/) {}
};

class FirstAnalyticsImpl : public AnalyticsImpl {};
class SecondAnalyticsImpl : public AnalyticsImpl {};
class ThirdAnalyticsImpl : public AnalyticsImpl {};
class EngineAnalyticsImpl : public AnalyticsImpl {};

}  // namespace Orvane
