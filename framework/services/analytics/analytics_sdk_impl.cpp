/*
 * Turns reports into SDK calls with text parameters. Send puts the subject of an event, such as a
 * view, an item or a game, under "cid"; errors go through SendError, while logins, payments and
 * custom events go to the SDK directly. Init starts the SDK, and the other methods do not check
 * that it has run.
 */
#include "framework/services/analytics/analytics_sdk_impl.h"

#include "engine/core/format.h"
#include "framework/foundation/platform/platform_util.h"

namespace Orvane {
namespace {

using Engine::AnalyticsSdk;
using Engine::Format;
using std::string;

// Takes the map by value, so callers can write it as a braced list. An empty value adds no entry,
// and any other replaces what stood under key.
AnalyticParameters WithIfGiven(const char* key, const string& value, AnalyticParameters parameters) {
  if (!value.empty()) parameters[key] = value;
  return parameters;
}

}  // namespace

void AnalyticsSdkImpl::Init(const AnalyticParameters& options) {
  const auto key = options.find("API_KEY");
  // A missing "API_KEY" does not prevent the start.
  sdk_.Start({.apiKey = key == options.end() ? "" : key->second,
              .reportsCrashes = true,
              .logs = true,
              .logLevel = AnalyticsSdk::LogLevel::Warnings});
  sdk_.SetReportsLocation(true);
}

void AnalyticsSdkImpl::TrackClientError(const string& code, const string& where, const string& desc) {
  SendError(EVENT_ERROR_CLIENT, code, where, desc);
}

void AnalyticsSdkImpl::TrackServerError(const string& code, const string& where, const string& desc) {
  SendError(EVENT_ERROR_SEREVR, code, where, desc);
}

void AnalyticsSdkImpl::RecordCustomException(const string& name, const string& reason, const string& stackTrace) {
  // The exception travels as a client error, with EVENT_CUSTOM_EXCEPTION as its code and the
  // parsed stack trace as its description. A name "IOError" with the reason "disk full" gives
  // "IOError: disk full" for where.
  TrackClientError(EVENT_CUSTOM_EXCEPTION, name + ": " + reason, PlatformUtil::ParseStackTraceToString(stackTrace));
}

void AnalyticsSdkImpl::SetUserId(const string& uid, const string& /*name*/) { sdk_.SetUserId(uid); }

void AnalyticsSdkImpl::TrackLogin(const string& uid, const string& platformType) {
  // Bypasses Send, so the user stands under "user_id" and there is no "cid".
  sdk_.LogEvent(EVENT_LOGIN, WithIfGiven("platform", platformType, {{"user_id", uid}}));
}

void AnalyticsSdkImpl::TrackView(const string& view, const string& extra) {
  Send(EVENT_PAGE_VIEW, view, WithIfGiven("extra", extra, {}));
}

void AnalyticsSdkImpl::TrackPromotionClickDownload(const string& appId) { Send(EVENT_PROMOTION_CLICK, appId); }
void AnalyticsSdkImpl::TrackPromotionInstalled(const string& appId) { Send(EVENT_PROMOTION_INSTALLED, appId); }

void AnalyticsSdkImpl::TrackSocial(const string& action, int amount) {
  Send(EVENT_SOCIAL, action, {{"amount", std::to_string(amount)}});
}

void AnalyticsSdkImpl::TrackWatchAds(const string& view, AnalyticParameters parameters) {
  Send(EVENT_WATCH, view, std::move(parameters));
}

void AnalyticsSdkImpl::TrackWatchAdsComplete(const string& view, AnalyticParameters parameters) {
  Send(EVENT_WATCH_COMPLETE, view, std::move(parameters));
}

void AnalyticsSdkImpl::TrackBuy(const string& item, int amount, const string& where) {
  Send(EVENT_BUY, item, WithIfGiven("where", where, {{"amount", std::to_string(amount)}}));
}

void AnalyticsSdkImpl::TrackBuyComplete(const string& item, int amount, const string& where) {
  Send(EVENT_BUY_COMPLETE, item, WithIfGiven("where", where, {{"success", "1"}, {"amount", std::to_string(amount)}}));
}

void AnalyticsSdkImpl::TrackUse(const string& item, int amount, const string& where) {
  Send(EVENT_USE, item, WithIfGiven("where", where, {{"success", "1"}, {"amount", std::to_string(amount)}}));
}

void AnalyticsSdkImpl::TrackPurchasing(const string& productId, float price, const string& desc) {
  Send(EVENT_PURCHASING, productId,
       WithIfGiven("description", desc,
                   {{"price", Format("{0:0.0000}", price)}, {"currency", PlatformUtil::GetCurrencyCode()}}));
}

void AnalyticsSdkImpl::TrackPurchaseComplete(const string& productId, float price, const string& /*desc*/) {
  // Logged as a payment and not as an event, so the price stays a number. The description is not
  // sent.
  sdk_.LogPayment({productId, productId, 1, price, PlatformUtil::GetCurrencyCode(), "transactionId"});
}

void AnalyticsSdkImpl::TrackTutorial(int tutorialId) {
  // Tutorial 3 is "TUTO_3" here but "TUTO_SE_3" in the start and end reports, all under one event.
  Send(EVENT_TUTORIAL_COMPLETE, Format("TUTO_{0}", tutorialId), {{"success", "1"}});
}

void AnalyticsSdkImpl::TrackTutorialStart(int tutorialId) {
  Send(EVENT_TUTORIAL_COMPLETE, Format("TUTO_SE_{0}", tutorialId), {{"success", "0"}});
}

void AnalyticsSdkImpl::TrackTutorialEnd(int tutorialId) {
  Send(EVENT_TUTORIAL_COMPLETE, Format("TUTO_SE_{0}", tutorialId), {{"success", "1"}});
}

void AnalyticsSdkImpl::TrackPlaying(int gameId) {
  Send(EVENT_GAME_PLAYING, Format("PLAYING_{0}", gameId), {{"success", "1"}});
}

// Differs from TrackPlaying only in having no "success".
void AnalyticsSdkImpl::TrackPlayingStart(int gameId) { Send(EVENT_GAME_PLAYING, Format("PLAYING_{0}", gameId)); }

void AnalyticsSdkImpl::TrackPlayingEnd(int gameId, float score, bool clear, AnalyticParameters parameters) {
  // Replaces entries the caller may have put under these two keys. A cleared game with a score of
  // 12.5 sends "1" and "12.50".
  parameters["success"] = clear ? "1" : "0";
  parameters["score"] = Format("{0:0.00}", score);
  Send(EVENT_GAME_CLEAR, Format("PLAYING_{0}", gameId), std::move(parameters));
}

void AnalyticsSdkImpl::TrackCustomEvent(const string& eventName, AnalyticParameters parameters) {
  sdk_.LogEvent(eventName, parameters);
}

void AnalyticsSdkImpl::SendError(const char* id, const string& code, const string& where, const string& desc) {
  // The code and the place are sent twice, as arguments and as parameters.
  sdk_.LogError(id, code, where, WithIfGiven("description", desc, {{"cid", code}, {"where", where}}));
}

void AnalyticsSdkImpl::Send(const char* event, const string& cid, AnalyticParameters parameters) {
  // Set last, so it wins over a "cid" among the caller's parameters.
  parameters["cid"] = cid;
  sdk_.LogEvent(event, parameters);
}

}  // namespace Orvane
