/*
 * Gives each screen name one constant, so that a misspelt constant fails to compile where a
 * misspelt string would not. The text is the key in the templates config, so a changed value needs
 * the same change there, and a new screen needs an entry in both places. The constants are
 * character arrays: compare them as std::string or std::string_view, since == between two arrays
 * compares addresses.
 */
#pragma once

// The names under which screens are pushed; config/PanelTemplates.json gives each its template.
struct PanelType {
  static constexpr char UNKNOWN[] = "UNKNOWN";  // no screen
  static constexpr char STATIC[] = "STATIC";    // the scene's root screen
  static constexpr char AD_VIDEO[] = "ad_video";
  static constexpr char AD_INTERSTITIAL[] = "ad_interstitial";
  static constexpr char SOCIAL_LOGIN[] = "social_login";
  static constexpr char COMPLETE_BUY[] = "complete_buy";
  static constexpr char PRODUCT_RESTORED[] = "product_restored";
  static constexpr char TITLE[] = "title";
  static constexpr char OPTION[] = "option";
  static constexpr char REVIEW[] = "review";
  static constexpr char CREDITS[] = "credits";
  static constexpr char CHARACTER_SELECT[] = "character_select";
  static constexpr char FEEDBACK_BUY[] = "feedback_buy";
  static constexpr char FEEDBACK_GATCHA[] = "feedback_gatcha";
  static constexpr char FEEDBACK_GATCHA_MORE[] = "feedback_gatcha_more";
  static constexpr char FEEDBACK_REWARD[] = "feedback_reward";
  static constexpr char FEEDBACK_REWARD_MORE[] = "feedback_reward_more";
  static constexpr char TUTORIAL[] = "tutorial";
  static constexpr char PAUSE[] = "pause";
  static constexpr char GAME_CONTINUE[] = "game_continue";
  static constexpr char GAME_RESULT_BEFORE[] = "game_result_before";
  static constexpr char GAME_RESULT[] = "game_result";
};
