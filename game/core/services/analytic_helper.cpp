/*
 * Turns calls from the game into analytics events. Most reports run through Send, which takes the
 * event's name from its enum member and passes the parameters to
 * AnalyticControl::TrackCustomEvent; button reports reach it through SendButton. Login, purchase
 * and use skip that path and call AnalyticControl's own tracking methods. Nothing is kept here
 * between calls.
 */
#include "game/core/services/analytic_helper.h"

#include "engine/core/enum_names.h"
#include "framework/services/analytics/analytic_control.h"
#include "framework/services/social/social_control.h"
#include "game/core/data/product_info.h"

using namespace Orvane;
using enum AnalyticHelper::EventNames;

namespace {

// The auto parameter makes this a template, so one body serves the event, button and place enums
// alike: TitleActions::play gives "play".
std::string NameOf(auto member) { return std::string(Engine::EnumName(member)); }

// Parameters are taken by value and moved on, which spares a second copy. An event without details
// uses the empty default.
void Send(AnalyticHelper::EventNames event, AnalyticParameters parameters = {}) {
  AnalyticControl::TrackCustomEvent(NameOf(event), std::move(parameters));
}

void SendButton(AnalyticHelper::EventNames event, auto button) { Send(event, {{"button", NameOf(button)}}); }

}  // namespace

void AnalyticHelper::ReportTitleAction(TitleActions button) { SendButton(TITLE_ACTION, button); }
void AnalyticHelper::ReportOptionAction(OptionActions button) { SendButton(OPTION_ACTION, button); }
void AnalyticHelper::ReportShopAction(ShopActions button) { SendButton(SHOP_ACTION, button); }
void AnalyticHelper::ReportInGameAction(InGameActions button) { SendButton(INGAME_ACTION, button); }
void AnalyticHelper::ReportPauseAction(PauseActions button) { SendButton(PAUSE_ACTION, button); }
// The event is PLAY_RESULT here, while the other button reports use a name ending in _ACTION.
void AnalyticHelper::ReportResultAction(ResultActions button) { SendButton(PLAY_RESULT, button); }
void AnalyticHelper::ReportReviewAction(ReviewActions button) { SendButton(REVIEW_ACTION, button); }

void AnalyticHelper::ReportTutorialStart() { Send(TUTORIAL_START); }
void AnalyticHelper::ReportTutorialEnd() { Send(TUTORIAL_END); }
void AnalyticHelper::ReportGameStart() { Send(PLAY_START); }
void AnalyticHelper::ReportGameContinue(ContinueTypes name) { Send(PLAY_CONTINUE, {{"name", NameOf(name)}}); }
void AnalyticHelper::ReportGameEnd(int dist) { Send(PLAY_END, {{"dist", std::to_string(dist)}}); }

// The enum overload hands its member's name to the text overload, so RewardAdLocations::slot and
// the text "slot" send the same event.
void AnalyticHelper::ReportRewardAdClick(RewardAdLocations name) { ReportRewardAdClick(NameOf(name)); }
void AnalyticHelper::ReportRewardAdClick(const std::string& name) { Send(AD_CLICK, {{"name", name}}); }
void AnalyticHelper::ReportRewardAdEnd(RewardAdLocations name) { ReportRewardAdEnd(NameOf(name)); }
void AnalyticHelper::ReportRewardAdEnd(const std::string& name) { Send(AD_END, {{"name", name}}); }
void AnalyticHelper::ReportInterstitialAd(InterstitialAdLocations name) { ReportInterstitialAd(NameOf(name)); }
void AnalyticHelper::ReportInterstitialAd(const std::string& name) { Send(VIDEO_SHOW, {{"name", name}}); }

void AnalyticHelper::ReportCrossPromotion(CrossPromotionLocations name, const std::string& app) {
  Send(CROSSPROMOTION_CLICK, {{"name", NameOf(name)}, {"app", app}});
}

// Reads the user from SocialControl at the moment of the call, so it belongs after a successful
// login. The user id is set before the login is tracked.
void AnalyticHelper::ReportLogin() {
  const SocialControl& social = SocialControl::instance();
  AnalyticControl::SetUserId(social.userId(), social.userName());
  AnalyticControl::TrackLogin(social.userId(), social.type());
}

void AnalyticHelper::ReportBuy(const ProductInfo& product, BuyLocations location) {
  AnalyticControl::TrackBuy(product.ToString(), product.amount, NameOf(location));
}

void AnalyticHelper::ReportUse(const ProductInfo& product) {
  AnalyticControl::TrackUse(product.ToString(), product.amount);
}
