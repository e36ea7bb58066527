/*
 * Supplies the fixed category and action strings by which the achievement counters are told apart.
 */
#pragma once

// The categories and actions of the local achievement counters.
struct DefineAchieveKeys {
  // As static constexpr members these are implicitly inline, so many sources can include the
  // header without a separate definition.
  static constexpr char CAT_SOCIAL_LOGIN[] = "social_login";
  static constexpr char CAT_CREDIT_WATCH[] = "credit_watch";
  static constexpr char CAT_IMAGE_SHARE[] = "image_share";
  static constexpr char CAT_VISIT_DAILY[] = "visit_daily";
  static constexpr char CAT_VISIT_CONTINUATION[] = "visit_continuation";
  static constexpr char CAT_PLAY[] = "play";
  static constexpr char CAT_CONTINUE[] = "continue";
  static constexpr char CAT_SCORE_BEST[] = "score_best";
  static constexpr char CAT_GATCHA[] = "gatcha";
  static constexpr char CAT_CHARACTER[] = "character";
  static constexpr char CAT_CHARACTER_COUNT[] = "character_count";
  static constexpr char CAT_DECO[] = "deco";
  static constexpr char CAT_DECO_COUNT[] = "deco_count";

  // Actions are spelled in upper case and categories in lower case, so "GATCHA_COIN" and "gatcha"
  // differ in more than their ending.
  static constexpr char ACT_GATCHA_COIN[] = "GATCHA_COIN";
  static constexpr char ACT_GATCHA_FREE[] = "GATCHA_FREE";
};

struct AchieveHelper {
  // Runs once at start-up, when the counters have been loaded.
  static void Init() {}
};
