/*
 * Gives callers a typed, static interface for reporting what happens in the game. Each group of
 * buttons or places is its own scoped enum, so the compiler refuses a PauseActions value where a
 * ShopActions one is expected, and a member name such as play can stand in several groups without
 * a clash.
 */
#pragma once

#include <string>

// A declaration is enough here, as ProductInfo is only taken by reference; the source that reads
// its fields includes the full type.
struct ProductInfo;

// The game's moments and buttons as analytics events. What is sent is each member's name, so renaming one breaks the
// reports that are built on it.
class AnalyticHelper {
 public:
  enum class EventNames {
    TITLE_ACTION,
    OPTION_ACTION,
    SHOP_ACTION,
    INGAME_ACTION,
    PAUSE_ACTION,
    PLAY_RESULT,
    REVIEW_ACTION,
    TUTORIAL_START,
    TUTORIAL_END,
    PLAY_START,
    PLAY_CONTINUE,
    PLAY_END,
    AD_CLICK,
    AD_END,
    VIDEO_SHOW,
    SOCIAL_LOGIN,
    CROSSPROMOTION_CLICK,
  };

  enum class TitleActions { option, rank, achievement, shop, play, noads };
  enum class OptionActions { language, rate, credit, restore, rank, achievement };
  enum class ShopActions { coin, gatcha_coin, gatcha_free, select, play };
  // A member can't be called continue, which is a C++ keyword. The longer continueGame is
  // therefore also the text that is sent.
  enum class InGameActions { pause, continueGame };
  enum class PauseActions { resume, exit };
  enum class ResultActions { exit, play, shop, option, coin, gift, gatcha, rate };
  enum class ReviewActions { close, yes };
  enum class ContinueTypes { coin, ad };
  enum class BuyLocations { title, result, slot, more };
  enum class RewardAdLocations { gatcha, slot, reward_more, continueGame };
  enum class InterstitialAdLocations { pause, result };
  enum class CrossPromotionLocations { title, result };

  static void ReportTitleAction(TitleActions button);
  static void ReportOptionAction(OptionActions button);
  static void ReportShopAction(ShopActions button);
  static void ReportInGameAction(InGameActions button);
  static void ReportPauseAction(PauseActions button);
  static void ReportResultAction(ResultActions button);
  static void ReportReviewAction(ReviewActions button);

  static void ReportTutorialStart();
  static void ReportTutorialEnd();
  static void ReportGameStart();
  static void ReportGameContinue(ContinueTypes name);
  static void ReportGameEnd(int dist);

  // The text overload can report a place that RewardAdLocations does not list. Its argument is
  // sent as given.
  static void ReportRewardAdClick(RewardAdLocations name);
  static void ReportRewardAdClick(const std::string& name);
  static void ReportRewardAdEnd(RewardAdLocations name);
  static void ReportRewardAdEnd(const std::string& name);
  static void ReportInterstitialAd(InterstitialAdLocations name);
  static void ReportInterstitialAd(const std::string& name);
  static void ReportCrossPromotion(CrossPromotionLocations name, const std::string& app);

  static void ReportLogin();
  static void ReportBuy(const ProductInfo& product, BuyLocations location);
  static void ReportUse(const ProductInfo& product);
};
