/*
 * Counts the result screens on which it is asked while online, and offers coins for a video once
 * the stored count reaches its limit. Being initialised starts the count over, and a paid reward
 * keeps the button off for the rest of this screen.
 */
#include "game/screens/result/result_slot_ad_reward.h"

#include "engine/core/format.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/state/store/encrypted_prefs.h"
#include "framework/ui/widgets/widget_extension.h"
#include "game/core/data/game_data.h"
#include "game/core/game_settings.h"
#include "game/core/services/analytic_helper.h"
#include "game/screens/buy/products.h"

using namespace Engine;
using namespace Orvane;

void ResultSlotAdReward::Describe(Fields<ResultSlotAdReward>& fields) {
  fields.Add("checkCountMax", &ResultSlotAdReward::checkCountMax)
      .Add("lblAmount", &ResultSlotAdReward::lblAmount)
      .Add("btnAd", &ResultSlotAdReward::btnAd)
      .Add("pfKeyCount", &ResultSlotAdReward::pfKeyCount);
}

bool ResultSlotAdReward::CanUse() {
  if (!PlatformUtil::CanUseInternet()) return false;
  // Asking also counts. With a limit of 5 and a stored 0, the first four calls store 1 to 4 and
  // answer no; the fifth stores 5 and answers yes.
  return EncryptedPrefs::SetInt(pfKeyCount, EncryptedPrefs::GetInt(pfKeyCount) + 1) >= checkCountMax;
}

void ResultSlotAdReward::Init() {
  incrAmount = GameSettings::instance().rewardMoneyAd();
  WidgetExtension::SetText(lblAmount, Format("+{0}", incrAmount));
  if (EncryptedPrefs::GetInt(pfKeyCount) >= checkCountMax) EncryptedPrefs::SetInt(pfKeyCount, 0);
  btnAd->Init(Products::CoinsForVideo(incrAmount), "slot",
              {this, [] { AnalyticHelper::ReportResultAction(AnalyticHelper::ResultActions::coin); }},
              {this, &ResultSlotAdReward::OnPurchasedAd}, {this, [this](bool) { Reload(); }});
  Reload();
}

void ResultSlotAdReward::OnPurchasedAd(bool success) {
  if (!success) return;
  // Set before Reload, which reads it to decide whether the button is enabled.
  rewarded = true;
  GameData::instance().IncrCoin(incrAmount, false);
  Reload();
}
