// Flags and counters that live only in the protected store.
#include "engine/core/format.h"
#include "framework/foundation/platform/time_util.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/core/data/game_data.h"
#include "game/core/game_settings.h"

using namespace Orvane;

namespace {

// Names a place in the store and holds no value itself: each Get reads the store, and `initial`
// stands in until something has been written. That is why even the changing methods are const.
struct StoredInt {
  int Get() const { return EncryptedPrefs::GetInt(key, initial); }
  int Set(int value) const { return EncryptedPrefs::SetInt(key, value); }
  int Incr() const { return Set(Get() + 1); }

  std::string key;
  int initial = 0;
};

const StoredInt kFirstClear{"_FIRST_CLEAR"};
const StoredInt kSecondStart{"_SECOND_START"};
const StoredInt kInterstitialCount{"_WAIT_INTERSTITIAL_COUNT"};
const StoredInt kInterstitialDistance{"_WAIT_INTERSTITIAL_DIST"};
const StoredInt kReviewOpenTime{"_REVIEW_OPEN_TIME"};
// Starting from -1 makes the first round one step longer than those after a reset, which start
// from 0.
const StoredInt kTitlePromotions{"_CROSSPROMOTION_TITLE_COUNT", -1};
const StoredInt kResultPromotions{"_CROSSPROMOTION_RESULT_COUNT", -1};
const StoredInt kTutorial{"_TUTORIAL"};
// Despite its name, the key holds "Y" and not a version.
constexpr char kReviewConfirmedKey[] = "_REVIEW_CONFIRMED_VERSION";

// Built on each call, so the settings are read when needed and not during static initialisation.
StoredInt ReviewWaitCount() { return {"_REVIEW_COUNT", GameSettings::instance().reviewInitialCount}; }
// Each product has its own counter: product 3 uses "_AD_VIEW_PROD_3".
StoredInt AdViewCount(int productId) { return {Engine::Format("_AD_VIEW_PROD_{0}", productId)}; }
bool AlwaysPromotes() { return GameSettings::instance().TEST_ALWAYS_SHOW_PROMOTION; }

}  // namespace

// Without a stored value this reads 0 and is false. Once set, the flag stays, as no method here
// clears it.
bool GameData::IsFirstClear() const { return kFirstClear.Get() == 1; }
void GameData::SetFirstClearFlag() { kFirstClear.Set(1); }
bool GameData::IsSecondStart() const { return kSecondStart.Get() == 1; }
void GameData::SetSecondStartFlag() { kSecondStart.Set(1); }

void GameData::ResetInterstitial() {
  kInterstitialCount.Set(0);
  kInterstitialDistance.Set(0);
}

bool GameData::IsConfirmedReview() const { return EncryptedPrefs::GetString(kReviewConfirmedKey) == "Y"; }
void GameData::SetConfirmedReview() { EncryptedPrefs::SetString(kReviewConfirmedKey, "Y"); }
int GameData::GetReviewWaitCount() const { return ReviewWaitCount().Get(); }
// The first call counts on from the configured start: with 3 it stores 4.
void GameData::IncrReviewWaitCount() { ReviewWaitCount().Incr(); }

void GameData::ResetReviewWaitCount() {
  // Later rounds start from 0, not from the configured count, which applies only until the first
  // write.
  ReviewWaitCount().Set(0);
  kReviewOpenTime.Set(TimeUtil::GetTimeStamp());
}

void GameData::ResetTitleCrossPromotion() { kTitlePromotions.Set(0); }
int GameData::GetTitleCrossPromotionCount() const { return kTitlePromotions.Get(); }
int GameData::IncrTitleCrossPromotionCount() { return kTitlePromotions.Incr(); }
// True from 2 upwards: three increments on a new save (0, 1, 2), or two after a reset.
bool GameData::CanShowTitleCrossPromotion() const { return AlwaysPromotes() || kTitlePromotions.Get() > 1; }

void GameData::ResetResultCrossPromotion() { kResultPromotions.Set(0); }
int GameData::GetResultCrossPromotionCount() const { return kResultPromotions.Get(); }
int GameData::IncrResultCrossPromotionCount() { return kResultPromotions.Incr(); }
// Needs one more than the title does: four increments on a new save, or three after a reset.
bool GameData::CanShowResultCrossPromotion() const { return AlwaysPromotes() || kResultPromotions.Get() > 2; }

int GameData::GetRewardAdViewCount(int id) const { return AdViewCount(id).Get(); }
int GameData::IncrRewardAdViewCount(int id) { return AdViewCount(id).Incr(); }

// The panel belongs to state 0 and the block to state 1, so the two are never wanted together, and
// state 2 turns both off.
bool GameData::UseTutorialPanel() const { return kTutorial.Get() == 0; }
bool GameData::UseTutorialBlock() const { return kTutorial.Get() == 1; }
// Stores the state as given, without a range check, and can also move it back to replay the
// tutorial.
void GameData::SetTutorialFlag(int state) { kTutorial.Set(state); }
