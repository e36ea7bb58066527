#pragma once

#include <string>
#include <vector>

#include "framework/foundation/singletons/singleton_so.h"

// The game's tuning. In config/GameSettings.json each field but the first has a leading underscore. Times are in
// seconds, lengths in cells and prices in coins.
class GameSettings : public Orvane::SingletonSO<GameSettings> {
 public:
  // The chances, in percent, that a piece is drawn from each difficulty group. Group 3 takes what the others leave.
  struct LevelProb {
    static void Describe(Engine::Fields<LevelProb>& fields);

    int prob1 = 0, prob2 = 0, prob3 = 0;
  };

  GameSettings();

  static void Describe(Engine::Fields<GameSettings>& fields);

  // Today's address of the feed; empty when there is none.
  std::string crossPromotionDataUrl() const;

  // Each is drawn afresh from its range.
  int rewardMoneyAd() const;
  int rewardMoneyFree() const;

  // Levels count from 1; the last row serves every level beyond the table.
  LevelProb GetLevelProb(int level) const;

  // Which speed item to place: 1, 2 or 3.
  int PickItem() const;

  bool TEST_ALWAYS_SHOW_PROMOTION = false;
  std::string version;
  int buildNumber = 1;  // a change drops the copies of the track files; so does 0, at every start
  std::string iosTrackId;
  bool useDebugControls = false;

  int firstBannerDelay = 30;
  int interstitialCount = 5;
  int interstitialDistance = 100;
  int reviewInitialCount = 1;
  int reviewCount = 3;
  int reviewIgnoireTime = 10800;
  float timeLimitSceneToTitle = 600;  // a longer suspension ends at the title

  float deathFlowDuration = 1;
  float deathCamShakeDelay = 0;
  float deathCamShakeDuration = 0.8f;
  float deathCamShakeStrength = 0.3f;
  int deathCamShakeVibrato = 40;

  int continueMaxCount = 1;
  int continueMinDistance = 10;
  float continueSpeedScaleDecr = 0.5f;  // the share of the speed scale that a continue takes away

  int priceGatchaBase = 100;
  int priceGatchaIncr = 20;
  int continuePrice = 10;
  int gatchaAdRewardAmount = 50;
  int rewardMoneyAdMin = 20;
  int rewardMoneyAdMax = 20;
  int rewardMoneyFreeMin = 5;
  int rewardMoneyFreeMax = 5;

  float tutorialTimeScale = 0.3f;

  int visibleForward = 10;  // along X from the runner
  int visibleBack = 9;
  int worldLength = 35;  // at least
  int worldOffset = 6;   // the gap that the super jump crosses
  std::vector<LevelProb> levelProb{{100, 0, 0},  {95, 3, 2},   {90, 6, 4},   {80, 13, 7},  {70, 20, 10},
                                   {60, 27, 13}, {40, 42, 18}, {20, 57, 23}, {18, 42, 40}, {13, 27, 60},
                                   {10, 20, 70}, {7, 13, 80},  {4, 6, 90},   {2, 3, 95},   {0, 0, 100}};
  int itemDistance = 50;  // metres before the first speed item
  std::vector<int> itemProb{60, 30, 10};

 private:
  bool useCrossPromotion = true;
  std::string crossPromotionDataUri;  // such as "https://host/common-m{0}.json"; by default the deployment's
  bool useCrossPromotionTest = false;
  std::string crossPromotionDataTestUri;
};

// 1, 2 or 3, by the chances of the first two in percent.
int PickOneOfThree(int firstChance, int secondChance);
