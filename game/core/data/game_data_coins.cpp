// The balance, and the save check that guards it.
#include "engine/core/log.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/core/constants.h"
#include "game/core/data/game_data.h"

using namespace Engine;
using namespace Orvane;

namespace {

constexpr char kSecretKey[] = "_EPPM";

}  // namespace

bool GameData::IncrCoin(int amount, bool addToQueue) {
  // A balance of 100 refuses -150 and accepts -100, which leaves 0. Queued amounts pass the same
  // test.
  if (amount < 0 && int64_t{coin.Get()} + amount < 0) return false;
  if (addToQueue) {
    coinQueue.Incr(amount);
  } else {
    SetData(DataKey::GAME_MONEY, coin.Incr(amount));
    // Has to follow each change of the balance, or the next start finds a mismatch. The queue is
    // not part of the check.
    SaveSecret();
  }
  // Sets the run's coins back to the saved balance, so earned coins that should count must be
  // flushed first.
  if (amount > 0 || (amount < 0 && !addToQueue)) SyncInGameMoney();
  return true;
}

bool GameData::IncrMoney(Money money, bool addToQueue) {
  return money.type == MoneyType::coin && IncrCoin(money.amount, addToQueue);
}

bool GameData::DecrMoney(Money money) { return money.type == MoneyType::coin && IncrCoin(-money.amount, false); }

bool GameData::CanBuy(Money money) const {
  // An ad costs no coins, so a connection is enough. DecrMoney still answers false for it.
  if (money.type == MoneyType::ad) return PlatformUtil::CanUseInternet();
  return money.type == MoneyType::coin && CanBuy(money.amount);
}

void GameData::ApplyMoneyQueue() {
  if (coinQueue.Get() <= 0) return;
  SetData(DataKey::GAME_MONEY, coin.Incr(coinQueue.Get()));
  coinQueue.Reset(0);
  SaveSecret();
}

std::string GameData::MakeSecret() const {
  // Unsigned arithmetic lets the difference wrap without undefined behaviour. One character 10016
  // with 250 coins gives "9766"; with 20000 coins it gives "-9984".
  return std::to_string(static_cast<int32_t>(characterSecret - static_cast<uint32_t>(coin.Get())));
}

void GameData::SaveSecret() { EncryptedPrefs::SetString(kSecretKey, MakeSecret()); }

void GameData::CheckSave() {
  const std::string secret = EncryptedPrefs::GetString(kSecretKey);
  if (!IsHonest(secret)) {
    ResetProgress();
  } else if (secret.empty()) {
    // A new game has no stored check yet and gets its first one here.
    SaveCharacters();
  }
}

bool GameData::IsHonest(const std::string& secret) const {
  if (!secret.empty() && secret != MakeSecret()) {
    Log::Error("[ABUSING] secret `{0}` !== MakeSecret() `{1}`", secret, MakeSecret());
    return false;
  }
  if (secret.empty() && (coin.Get() > 0 || characters.size() > 1)) {
    Log::Error("[ABUSING] secret === null && coin={0} , characters={1}", coin.Get(), characters.size());
    return false;
  }
  return true;
}

void GameData::ResetProgress() {
  SetData(DataKey::GAME_MONEY, coin.Reset(0));
  SetData(DataKey::DISTANCE_MAX, distanceMax.Reset(0));
  SetCharacters({Constants::INITIAL_CHARACTER_ID});
  selectedCharacter.Reset(Constants::INITIAL_CHARACTER_ID);
  // Comes last, so that the check is made from the coins and characters just reset.
  SaveCharacters();
}
