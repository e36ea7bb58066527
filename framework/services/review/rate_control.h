#pragma once

#include <span>
#include <string_view>

#include "framework/foundation/singletons/singleton_mb.h"

namespace Orvane {

enum class RatePromptType { None, Once, ConditionPassed };

// Until the player has been asked, or until the player has rated.
enum class RatePromptRepeatType { Once, Rated };

enum class RateCondition { LaunchTime, Count, Time };

struct RatePromptRule {
  static void Describe(Engine::Fields<RatePromptRule>& fields) {
    fields.Add("condition", &RatePromptRule::condition).Add("amount", &RatePromptRule::amount);
  }

  RateCondition condition = RateCondition::LaunchTime;
  int amount = 0;  // checks for Count, otherwise seconds
};

// Decides whether the player may be asked for a store review. Its bookkeeping restarts with every new build.
class RateControl : public SingletonMB<RateControl> {
 public:
  static constexpr std::string_view LAST_VERSION = "_RATE_LAST_VERSION";
  static constexpr std::string_view FIRST_LAUNCH_TIME = "_RATE_FIRST_LAUNCH_TIME";
  static constexpr std::string_view CHECK_COUNT = "_RATE_CHECK_COUNT";
  static constexpr std::string_view ASKED = "_RATE_ASKED";
  static constexpr std::string_view LAST_ASKED_TIME = "_RATE_LAST_ASKED_TIME";
  static constexpr std::string_view RATED = "_RATE_RATED";

  // In seconds; 0 when it has not happened.
  int timeSinceFirstLaunch() const;
  int timeSinceLastAsked() const;

  bool asked() const;
  bool rated() const;

  void Init(int version);

  // Not a pure question: every Count rule counts the call, whatever the answer.
  bool ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType, std::span<const RatePromptRule> rules);

  // Opens the store's review page; this application's when `appId` is empty.
  void ShowPrompt(const std::string& appId = {});

 private:
  bool CheckRule(const RatePromptRule& rule, bool restartIfPassed);
};

}  // namespace Orvane
