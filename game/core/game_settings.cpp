/*
 * Ties each tuning field to its key in the config and answers the questions that need more than a
 * plain field. The constructor fills in the deployment's two feed addresses as defaults, and
 * Describe lists the keys by which a config can replace them. The level table yields a row of
 * chances and the item table yields a choice. That choice goes through PickOneOfThree, which takes
 * two percentages and leaves the rest to the third outcome.
 */
#include "game/core/game_settings.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/storage/deployment.h"
#include "framework/foundation/math/math_util.h"
#include "framework/foundation/platform/time_util.h"

using namespace Engine;
using namespace Orvane;

GameSettings::GameSettings()
    : crossPromotionDataUri(Deployment::Setting("crossPromotionDataUri")),
      crossPromotionDataTestUri(Deployment::Setting("crossPromotionDataTestUri")) {}

void GameSettings::LevelProb::Describe(Fields<LevelProb>& fields) {
  fields.Add("prob1", &LevelProb::prob1).Add("prob2", &LevelProb::prob2).Add("prob3", &LevelProb::prob3);
}

void GameSettings::Describe(Fields<GameSettings>& fields) {
  // The strings must match the keys in the config letter for letter, so a key can change only
  // together with the file. The members may be renamed freely.
  fields.Add("TEST_ALWAYS_SHOW_PROMOTION", &GameSettings::TEST_ALWAYS_SHOW_PROMOTION)
      .Add("_version", &GameSettings::version)
      .Add("_buildNumber", &GameSettings::buildNumber)
      .Add("_iosTrackId", &GameSettings::iosTrackId)
      .Add("_useDebugControls", &GameSettings::useDebugControls)
      .Add("_useCrossPromotion", &GameSettings::useCrossPromotion)
      .Add("_crossPromotionDataUri", &GameSettings::crossPromotionDataUri)
      .Add("_useCrossPromotionTest", &GameSettings::useCrossPromotionTest)
      .Add("_crossPromotionDataTestUri", &GameSettings::crossPromotionDataTestUri)
      .Add("_firstBannerDelay", &GameSettings::firstBannerDelay)
      .Add("_interstitialCount", &GameSettings::interstitialCount)
      .Add("_interstitialDistance", &GameSettings::interstitialDistance)
      .Add("_reviewInitialCount", &GameSettings::reviewInitialCount)
      .Add("_reviewCount", &GameSettings::reviewCount)
      .Add("_reviewIgnoireTime", &GameSettings::reviewIgnoireTime)
      .Add("_timeLimitSceneToTitle", &GameSettings::timeLimitSceneToTitle)
      .Add("_deathFlowDuration", &GameSettings::deathFlowDuration)
      .Add("_deathCamShakeDelay", &GameSettings::deathCamShakeDelay)
      .Add("_deathCamShakeDuration", &GameSettings::deathCamShakeDuration)
      .Add("_deathCamShakeStrength", &GameSettings::deathCamShakeStrength)
      .Add("_deathCamShakeVibrato", &GameSettings::deathCamShakeVibrato)
      .Add("_continueMaxCount", &GameSettings::continueMaxCount)
      .Add("_continueMinDistance", &GameSettings::continueMinDistance)
      .Add("_continueSpeedScaleDecr", &GameSettings::continueSpeedScaleDecr)
      .Add("_priceGatchaBase", &GameSettings::priceGatchaBase)
      .Add("_priceGatchaIncr", &GameSettings::priceGatchaIncr)
      .Add("_continuePrice", &GameSettings::continuePrice)
      .Add("_gatchaAdRewardAmount", &GameSettings::gatchaAdRewardAmount)
      .Add("_rewardMoneyAdMin", &GameSettings::rewardMoneyAdMin)
      .Add("_rewardMoneyAdMax", &GameSettings::rewardMoneyAdMax)
      .Add("_rewardMoneyFreeMin", &GameSettings::rewardMoneyFreeMin)
      .Add("_rewardMoneyFreeMax", &GameSettings::rewardMoneyFreeMax)
      .Add("_tutorialTimeScale", &GameSettings::tutorialTimeScale)
      .Add("_visibleForward", &GameSettings::visibleForward)
      .Add("_visibleBack", &GameSettings::visibleBack)
      .Add("_worldLength", &GameSettings::worldLength)
      .Add("_worldOffset", &GameSettings::worldOffset)
      .Add("_levelProb", &GameSettings::levelProb)
      .Add("_itemDistance", &GameSettings::itemDistance)
      .Add("_itemProb", &GameSettings::itemProb);
}

std::string GameSettings::crossPromotionDataUrl() const {
  constexpr char kFeedVersion[] = "12";
  const std::string& address = useCrossPromotionTest ? crossPromotionDataTestUri : crossPromotionDataUri;
  if (!useCrossPromotion || address.empty()) return {};
  return Format(address, kFeedVersion) + "?c=" + TimeUtil::GetYYYYMMDD();
}

// Two calls may give two amounts, so a caller that shows a reward and then pays it must keep the
// first result.
int GameSettings::rewardMoneyAd() const { return MathUtil::RandomRange(rewardMoneyAdMin, rewardMoneyAdMax); }
int GameSettings::rewardMoneyFree() const { return MathUtil::RandomRange(rewardMoneyFreeMin, rewardMoneyFreeMax); }

GameSettings::LevelProb GameSettings::GetLevelProb(int level) const {
  // This test must come before the clamp, whose upper bound would otherwise be 0, below its lower
  // bound of 1.
  if (levelProb.empty()) return {100, 0, 0};
  // Level 3 reads row 2, {90, 6, 4}. With the default 15 rows, level 20 reads row 14, and a level
  // of 0 or less reads row 0.
  return levelProb[std::clamp<int>(level, 1, levelProb.size()) - 1];
}

int GameSettings::PickItem() const {
  // A missing entry counts as 0, so an empty table gives item 3. The third entry is not read, as
  // item 3 takes whatever the first two leave.
  const auto chance = [this](size_t index) { return index < itemProb.size() ? itemProb[index] : 0; };
  return PickOneOfThree(chance(0), chance(1));
}

int PickOneOfThree(int firstChance, int secondChance) {
  const int draw = Random::Range(0, 100);
  // With chances of 60 and 30, a draw of 59 gives 1, 60 to 89 give 2 and 90 gives 3.
  return draw < firstChance ? 1 : draw - firstChance < secondChance ? 2 : 3;
}
