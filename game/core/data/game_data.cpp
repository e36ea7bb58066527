// Loading, the settings, and the values of the current run.
#include "game/core/data/game_data.h"

#include "engine/audio/audio_manager.h"
#include "framework/services/ads/ad_control.h"
#include "framework/ui/sound/sound_util.h"
#include "framework/ui/vibration/vibration_control.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"

using namespace Engine;
using namespace Orvane;

namespace {

// Goes with a key to each value that outlives the run; the inGame values get neither.
constexpr auto kStored = SafeData::SyncMode::Normal;

}  // namespace

// The order matters. InitRunValues copies the loaded balance, and CheckSave comes last because it
// compares the loaded coins and characters, and on a mismatch writes to cells that must exist by
// then.
void GameData::Init() {
  InitSettings();
  AddCell(DataKey::CHARACTER_PRICE, 0);
  coin = SafeInt(0, "_MONEY", kStored);
  coinQueue = SafeInt(0, "_MONEY_QUEUE", kStored);
  // No payment takes more than the balance, so a negative one is forged, and reads as none, as an edited one does.
  for (SafeInt* count : {&coin, &coinQueue}) {
    if (count->Get() < 0) count->Reset(0);
  }
  AddCell(DataKey::GAME_MONEY, coin.Get());
  InitCharacters();
  InitRunValues();
  AddCell(DataKey::CONTINUE_PRICE, GameSettings::instance().continuePrice);
  CheckSave();
}

void GameData::InitSettings() {
  useSFX = SafeBool(true, "_USE_SFX", kStored);
  useBGM = SafeBool(true, "_USE_BGM", kStored);
  useVIBRATE = SafeBool(true, "_USE_VIBRATE", kStored);
  AddCell(DataKey::SETTING_USE_SFX, useSFX.Get());
  AddCell(DataKey::SETTING_USE_BGM, useBGM.Get());
  AddCell(DataKey::SETTING_USE_VIBRATE, useVIBRATE.Get());
  // Sets the flags directly instead of calling UpdateSound, so the category volumes are neither
  // read nor changed here.
  SoundUtil::useSFX = useSFX.Get();
  SoundUtil::useBGM = useBGM.Get();
  UpdateVibrate();

  noAds = SafeBool(true, "_NO_ADS", kStored);
  AddCell(DataKey::NO_ADS, noAds.Get());
}

void GameData::InitRunValues() {
  distanceMax = SafeInt(0, "_DISTANCE_MAX", kStored);
  if (distanceMax.Get() < 0) distanceMax.Reset(0);
  inGameMoney.Reset(coin.Get());
  inGameDistanceMax.Reset(distanceMax.Get());
  AddCell(DataKey::GAME_MONEY_NOW, coin.Get());
  AddCell(DataKey::DISTANCE_NOW, 0);
  AddCell(DataKey::DISTANCE_MAX, distanceMax.Get());
}

// The authored volumes have to be read before the first write, or a muted category would be
// remembered as 0. With 0.8 authored, switching off writes 0 and switching on writes 0.8 again.
// Later calls reuse the remembered number.
void GameData::UpdateSound() {
  if (sfxVolume < 0) sfxVolume = AudioManager::GetCategoryVolume("SFX");
  if (bgmVolume < 0) bgmVolume = AudioManager::GetCategoryVolume("BGM");
  SoundUtil::useSFX = useSFX.Get();
  SoundUtil::useBGM = useBGM.Get();
  AudioManager::SetCategoryVolume("SFX", useSFX.Get() ? sfxVolume : 0);
  AudioManager::SetCategoryVolume("BGM", useBGM.Get() ? bgmVolume : 0);
}

void GameData::UpdateVibrate() { VibrationControl::enabled = useVIBRATE.Get(); }

void GameData::ToggleSFX() {
  SetData(DataKey::SETTING_USE_SFX, useSFX.Toggle());
  UpdateSound();
}

void GameData::ToggleBGM() {
  SetData(DataKey::SETTING_USE_BGM, useBGM.Toggle());
  UpdateSound();
}

void GameData::ToggleVIBRATE() {
  SetData(DataKey::SETTING_USE_VIBRATE, useVIBRATE.Toggle());
  UpdateVibrate();
}

// Stores the value it is given rather than flipping the old one, so repeating a call leaves the
// same setting.
void GameData::ToggleNoAds(bool purchased) {
  SetData(DataKey::NO_ADS, noAds.Reset(purchased));
  AdControl::instance().SetNoAdsPurchased(purchased);
}

void GameData::ResetInGameData() {
  // Drops coins that were not flushed: with 100 saved and 130 in the run, the run goes back to
  // 100.
  SyncInGameMoney();
  SetData(DataKey::DISTANCE_NOW, inGameDistance.Reset(0));
  // An abandoned run has left its unsaved distance in the cell.
  SetData(DataKey::DISTANCE_MAX, inGameDistanceMax.Reset(distanceMax.Get()));
  level.Reset(0);
  Game::continueCount = 0;
  Game::continuedByAd = false;
}

void GameData::SyncInGameMoney() { SetData(DataKey::GAME_MONEY_NOW, inGameMoney.Reset(coin.Get())); }

void GameData::IncrEarnedMoney(int amount) { SetData(DataKey::GAME_MONEY_NOW, inGameMoney.Incr(amount)); }

// With 100 saved and 130 in the run, 30 is added to the balance. Both are then equal, so a second
// flush adds nothing. The difference is taken before IncrCoin, which itself sets the run's coins
// back to the balance.
void GameData::FlushInGameMoney() {
  if (inGameMoney.Get() > coin.Get()) IncrCoin(inGameMoney.Get() - coin.Get(), false);
  SyncInGameMoney();
}

void GameData::FlushInGameData() {
  FlushInGameMoney();
  // A run that only equals the record writes nothing. The save check needs no update, since it
  // does not cover the distance.
  if (distanceMax.Get() < inGameDistanceMax.Get()) {
    SetData(DataKey::DISTANCE_MAX, distanceMax.Reset(inGameDistanceMax.Get()));
  }
}

// Both values only rise here, so moving back changes nothing. With 200 reached and a best of 500,
// 300 updates the first alone and 510 updates both. The saved record waits for FlushInGameData.
void GameData::SetDistance(int dist) {
  if (inGameDistance.Get() < dist) SetData(DataKey::DISTANCE_NOW, inGameDistance.Reset(dist));
  if (inGameDistanceMax.Get() < dist) SetData(DataKey::DISTANCE_MAX, inGameDistanceMax.Reset(dist));
}
