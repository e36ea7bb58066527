#include "framework/services/social/social_control.h"

#include <gmock/gmock.h>

#include "engine/services/social/local_game_services.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/services/social/social_ranks.h"
#include "framework/state/store/encrypted_prefs.h"
#include "tests/support/answers.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace Orvane {
namespace {

using Reports = LocalGameServices::Reports;
using UserRanks = SocialControl::UserRanks;

std::string Describe(const std::vector<SocialControl::UserRank>& ranks) {
  std::string text;
  for (const auto& row : ranks)
    text += Format("{0}. {1} {2}{3}; ", row.rank, row.name, row.score, row.isFriend ? "*" : "");
  return text;
}

class SocialControlTest : public EngineTest {
 protected:
  SocialControlTest() { platform.rivals = {{{"r1", "Ada", nullptr, true}, 90}, {{"r2", "Bo"}, 30}}; }

  static SocialControl& social() { return SocialControl::instance(); }

  void SignIn() {
    social().Login({});
    Step(2);
  }

  void RegisterHandlers() {
    social().RegistLoginHandle({Owner::Process(), [this] { screens += "show "; }},
                               {Owner::Process(), [this](bool success) { screens += Format("hide {0} ", success); }});
  }

  void Relaunch() {
    application.reset();
    platform.SignOut();
    StartEngine();
  }

  LocalGameServices& platform = LocalGameServices::instance();
  Answers<bool> results;
  Answers<std::optional<UserRanks>> pages;
  std::string screens;
};

TEST_F(SocialControlTest, APlayerWhoDeclinedIsAskedAgainOnlyOnRequest) {
  platform.acceptsSignIn = false;
  RegisterHandlers();
  social().Check(results, false);
  Step();
  EXPECT_TRUE(social().isFirstLogin());
  EXPECT_EQ(social().type(), "99");
  EXPECT_EQ(social().userId(), PlatformUtil::GetAdvertisingIdentifier());
  EXPECT_THAT(social().userName(), testing::MatchesRegex("User#.{7}"));

  Relaunch();
  platform.acceptsSignIn = true;
  RegisterHandlers();
  social().Check(results, false);
  EXPECT_EQ(platform.signInAttempts, 1);
  social().Check(results, true);
  Step();

  Relaunch();
  social().Check(results, false);
  Step();
  EXPECT_THAT(results, ElementsAre(false, false, true, true));
  EXPECT_EQ(screens, "show hide False ");
  EXPECT_EQ(EncryptedPrefs::GetInt("_SOCIAL_FIRST_LOGIN"), 2);
  EXPECT_EQ(social().type() + social().userId() + social().userName(), "7local-playerPlayer");
}

TEST_F(SocialControlTest, ALateSignInLeavesTheNextScenesScreensAlone) {
  platform.answers.delay = 5;
  RegisterHandlers();
  social().Login(results);
  LoadScene(R"({"objects": []})", "Next");
  StepSeconds(6);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(screens, "show ");
}

TEST_F(SocialControlTest, AfterLogoutTheNextLoginReallySignsIn) {
  SignIn();
  social().Logout(results);
  EXPECT_FALSE(social().canUse() || social().isLogInSuccessed() || platform.isAuthenticated());
  SignIn();
  EXPECT_EQ(platform.signInAttempts, 2);
}

TEST_F(SocialControlTest, ReportsReachEachOutcome) {
  social().SetScore("best", 1, results);
  SignIn();
  social().SetScore("", 1, results);
  for (const Reports reports : {Reports::Succeed, Reports::Fail, Reports::Throw}) {
    platform.reports = reports;
    social().SetScore("best", 1, results);
    Step();
  }
  social().SetAchievement("far", 1, results);
  EXPECT_THAT(results, ElementsAre(false, false, true, false, false, false));
  EXPECT_EQ(TakeLog("cannot be reached"), 2);
}

TEST_F(SocialControlTest, ProgressThatThePlatformKnowsIsNotSentAgain) {
  SignIn();
  social().SetAchievement("far", 40, results);
  Step();
  Relaunch();
  SignIn();
  for (const float percent : {40.f, 10.f, 100.f, 150.f}) {
    social().SetAchievement("far", percent, results);
    Step();
  }
  EXPECT_THAT(results, ElementsAre(true, true, true, true, true));
  EXPECT_EQ(platform.reportCount, 2);
}

TEST_F(SocialControlTest, PagesNameOnlyTheUsersWhoseProfilesAreKnown) {
  SignIn();
  social().LoadScores("best", 2, 5, pages);
  social().SetScore("best", 50);
  social().SetScore("best", 20);
  Step();
  Answers<std::optional<std::vector<SocialControl::UserRank>>> lists;
  social().LoadScores("best", Callback<const std::vector<SocialControl::UserRank>*>(lists));
  Step(2);
  social().LoadScores("best", 1, 1, pages);
  Step();

  EXPECT_EQ(Describe(pages.at(0)->ranks), "2. r2 30; ");
  EXPECT_EQ(pages.at(0)->me.rank, -1);
  EXPECT_EQ(Describe(lists.at(0).value()), "1. Ada 90*; 2. Player 50; 3. Bo 30; ");
  EXPECT_EQ(Describe(pages.at(1)->ranks), "1. Ada 90*; ");
  EXPECT_EQ(Format("{0} of {1}", pages.at(1)->me.rank, pages.at(1)->total), "2 of 3");

  Answers<std::optional<UserProfile>> profiles;
  social().LoadProfile("r2", profiles);
  EXPECT_EQ(profiles.at(0)->userName, "Bo");
  social().LoadProfile("nobody", profiles);
  Step();
  EXPECT_FALSE(profiles.at(1));
}

TEST_F(SocialControlTest, RanksAreFetchedOneAtATimeAndOnlyOnce) {
  SocialRanks::Fetch("a", 1, 10, pages);
  SignIn();
  platform.loadCount = 0;
  for (const char* id : {"a", "b", "b"}) SocialRanks::Fetch(id, 1, 10, pages);
  EXPECT_EQ(platform.loadCount, 1);
  platform.loadsSucceed = false;
  Step(3);
  SocialRanks::Fetch("a", 1, 10, pages);
  SocialRanks::Fetch("b", 1, 10, pages);

  std::string loaded;
  for (const auto& page : pages) loaded += page ? '+' : '-';
  EXPECT_EQ(loaded, "-+--+-");
  EXPECT_EQ(platform.loadCount, 2);
}

}  // namespace
}  // namespace Orvane
