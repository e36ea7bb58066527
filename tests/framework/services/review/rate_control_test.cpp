#include "framework/services/review/rate_control.h"

#include "framework/state/store/encrypted_prefs.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using enum RateCondition;
using Repeat = RatePromptRepeatType;

class RateControlTest : public EngineTest {
 protected:
  static RateControl& rate() { return RateControl::instance(); }

  // The answers to that many checks, ten seconds apart.
  std::string Ask(int times, Repeat repeat, const std::vector<RatePromptRule>& rules) {
    std::string answers;
    for (int i = 0; i < times; ++i) {
      host.PassTime(10);
      answers += rate().ShouldPrompt(RatePromptType::ConditionPassed, repeat, rules) ? 'Y' : '-';
    }
    return answers;
  }
};

TEST_F(RateControlTest, RulesOverSevenChecks) {
  const struct {
    Repeat repeat;
    std::vector<RatePromptRule> rules;
    const char* answers;
  } cases[] = {
      {Repeat::Rated, {{LaunchTime, 0}, {Count, 3}}, "--Y--Y-"},
      {Repeat::Once, {{Count, 3}}, "--YYYYY"},
      {Repeat::Rated, {{LaunchTime, 50}, {Count, 2}}, "----Y-Y"},  // it counts while an earlier rule fails
      {Repeat::Rated, {{Count, 2}, {LaunchTime, 50}}, "-----Y-"},  // and restarts though a later one does
      {Repeat::Rated, {{Time, 1}}, "-------"},
      {Repeat::Rated, {{Time, 0}}, "YYYYYYY"},
  };
  for (int build = 1; const auto& [repeat, rules, answers] : cases) {
    rate().Init(build++);
    EXPECT_EQ(Ask(7, repeat, rules), answers);
  }
  EXPECT_EQ(Ask(4, Repeat::Rated, {{Time, 20}}), "-Y-Y");
}

TEST_F(RateControlTest, OnlyANewBuildForgetsThatThePlayerRated) {
  rate().Init(0);
  EncryptedPrefs::SetInt("_RATE_RATED", 1);
  host.PassTime(100);
  rate().Init(0);
  EXPECT_EQ(rate().timeSinceFirstLaunch(), 100);
  EXPECT_EQ(Ask(1, Repeat::Once, {}), "-");
  EXPECT_FALSE(rate().ShouldPrompt(RatePromptType::Once, Repeat::Rated, {}));
  EXPECT_TRUE(rate().ShouldPrompt(RatePromptType::Once, Repeat::Once, {}));

  rate().Init(1);
  EXPECT_EQ(rate().timeSinceFirstLaunch(), 0);
  EXPECT_EQ(Ask(1, Repeat::Once, {}), "Y");
  EXPECT_FALSE(rate().ShouldPrompt(RatePromptType::None, Repeat::Once, {}));
}

}  // namespace
}  // namespace Orvane
