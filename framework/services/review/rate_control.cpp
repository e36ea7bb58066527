#include "framework/services/review/rate_control.h"

#include "framework/foundation/platform/platform_util.h"
#include "framework/foundation/platform/time_util.h"
#include "framework/state/store/encrypted_prefs.h"

namespace Orvane {
namespace {

int SecondsSince(std::string_view key) {
  const int then = EncryptedPrefs::GetInt(key);
  return then == 0 ? 0 : TimeUtil::GetTimeStamp() - then;
}

}  // namespace

int RateControl::timeSinceFirstLaunch() const { return SecondsSince(FIRST_LAUNCH_TIME); }
int RateControl::timeSinceLastAsked() const { return SecondsSince(LAST_ASKED_TIME); }
bool RateControl::asked() const { return EncryptedPrefs::GetInt(ASKED) == 1; }
bool RateControl::rated() const { return EncryptedPrefs::GetInt(RATED) == 1; }

void RateControl::Init(int version) {
  if (version != EncryptedPrefs::GetInt(LAST_VERSION)) {
    EncryptedPrefs::SetInt(LAST_VERSION, version);
  } else if (EncryptedPrefs::GetInt(FIRST_LAUNCH_TIME) != 0) {
    return;
  }
  EncryptedPrefs::SetInt(FIRST_LAUNCH_TIME, TimeUtil::GetTimeStamp());
  for (const std::string_view key : {CHECK_COUNT, ASKED, LAST_ASKED_TIME, RATED}) EncryptedPrefs::SetInt(key, 0);
}

bool RateControl::ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                               std::span<const RatePromptRule> rules) {
  const bool repeatsUntilRated = repeatType == RatePromptRepeatType::Rated;
  if (promptType == RatePromptType::None) return false;
  if (promptType == RatePromptType::Once) return repeatsUntilRated ? !rated() : !asked();
  if (rated() || (!repeatsUntilRated && asked())) return false;

  bool allPassed = true;
  for (const RatePromptRule& rule : rules) allPassed &= CheckRule(rule, allPassed && repeatsUntilRated);
  return allPassed;
}

bool RateControl::CheckRule(const RatePromptRule& rule, bool restartIfPassed) {
  switch (rule.condition) {
    case RateCondition::LaunchTime: return timeSinceFirstLaunch() >= rule.amount;
    case RateCondition::Count: {
      const int count = EncryptedPrefs::GetInt(CHECK_COUNT) + 1;
      const bool passed = count >= rule.amount;
      EncryptedPrefs::SetInt(CHECK_COUNT, passed && restartIfPassed ? 0 : count);
      return passed;
    }
    case RateCondition::Time: {
      const bool passed = timeSinceLastAsked() >= rule.amount;
      if (passed && restartIfPassed) EncryptedPrefs::SetInt(LAST_ASKED_TIME, TimeUtil::GetTimeStamp());
      return passed;
    }
  }
  return true;
}

void RateControl::ShowPrompt(const std::string& appId) { PlatformUtil::OpenMarketForReview(appId); }

}  // namespace Orvane
