#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/state/binding/data_context.h"
#include "framework/state/store/safe_values.h"
#include "game/core/data/money.h"
#include "game/core/track/track_info.h"

enum class CharacterCategory { Tumbo, Pelko };

// The keys of GameData's cells, which widgets bind to.
struct DataKey {
  // bool
  static constexpr char SETTING_USE_SFX[] = "SETTING_USE_SFX";
  static constexpr char SETTING_USE_BGM[] = "SETTING_USE_BGM";
  static constexpr char SETTING_USE_VIBRATE[] = "SETTING_USE_VIBRATE";
  static constexpr char NO_ADS[] = "NO_ADS";
  // int
  static constexpr char CHARACTER_PRICE[] = "CHARACTER_PRICE";
  static constexpr char GAME_MONEY[] = "GAME_MONEY";
  static constexpr char GAME_MONEY_NOW[] = "GAME_MONEY_NOW";  // with the coins of the current run
  static constexpr char DISTANCE_NOW[] = "DISTANCE_NOW";
  static constexpr char DISTANCE_MAX[] = "DISTANCE_MAX";  // with the current run
  static constexpr char CONTINUE_PRICE[] = "CONTINUE_PRICE";
};

// Everything that the player has, and the values of the current run. What is persisted is written as it changes.
// Each group of operations has a .cpp file of its own. Main thread only.
class GameData : public Orvane::DataContext<GameData> {
 public:
  // The value of one of the cells.
  template <class T>
  T Value(std::string_view key) const {
    return GetData<T>(key)->value();
  }

  void MakeSnapshot() {}

  // Settings.
  void UpdateSound();
  void UpdateVibrate();
  void ToggleSFX();
  void ToggleBGM();
  void ToggleVIBRATE();
  bool useVibrate() const { return useVIBRATE.Get(); }
  bool IsPurchasedNoAds() const { return noAds.Get(); }
  void ToggleNoAds(bool purchased);
  void SetPurchasedNoAds() { ToggleNoAds(true); }

  // The current run. Its coins and its distance are the player's only once they have been flushed.
  void ResetInGameData();
  void IncrEarnedMoney(int amount);
  void FlushInGameMoney();
  void FlushInGameData();
  void SetDistance(int dist);
  int GetDistance() const { return inGameDistance.Get(); }
  int GetDistanceMax() const { return Value<int>(DataKey::DISTANCE_MAX); }
  int GetLevel() const { return level.Get(); }  // worlds passed
  void IncrLevel() { level.Incr(1); }

  // What is saved, whatever the current run has reached.
  int savedCoins() const { return coin.Get(); }
  int savedDistanceMax() const { return distanceMax.Get(); }

  // Coins. A payment that the balance does not cover changes nothing and answers false.
  bool IncrCoin(int amount, bool addToQueue);
  bool IncrMoney(Money money, bool addToQueue);
  bool DecrMoney(Money money);
  bool CanBuy(Money money) const;
  bool CanBuy(int amount) const { return coin.Get() >= amount; }
  void ApplyMoneyQueue();

  // A character's id is its model number plus 10000 or 20000, by family; 0 stands for "random".
  static bool IsTumbo(int id) { return id < kPelkoBase; }
  static bool IsPelko(int id) { return id > kPelkoBase; }
  static int GetModelId(int id) { return id % kTumboBase; }
  static CharacterCategory GetCharacterCategory(int id);
  static int GetCharacterId(int modelId, CharacterCategory cate);
  static std::string GetCharacterTemplateName(int id);
  static std::string GetCharacterTemplateName(int modelId, CharacterCategory cate);
  static std::string GetCharacterSignAudioId(int id);
  std::string GetCharacterTemplateName() const { return GetCharacterTemplateName(GetSelectedCharacter()); }
  std::string GetCharacterSignAudioId() const { return GetCharacterSignAudioId(GetSelectedCharacter()); }

  // What the player owns: ids, and each family's model numbers.
  const std::vector<int>& GetCharacters() const { return characters; }
  const std::vector<int>& GetTumbos() const { return tumbos; }
  const std::vector<int>& GetPelkos() const { return pelkos; }
  void AddCharacter(int id);
  bool HasBuyableCharacter() const { return !GetUnownedCharacters().empty(); }

  // With a random selection, the character that was drawn for this run.
  int GetSelectedCharacter() const { return (IsRandomCharacter() ? randomCharacter : selectedCharacter).Get(); }
  bool IsRandomCharacter() const { return selectedCharacter.Get() == 0; }
  int SetSelectedCharacter(int id) { return selectedCharacter.Reset(id); }
  void ResetRandomCharacterId();

  // Draws answer the new character's id, or -1. SetGatchaResult is for a draw that has been paid for already.
  int GetGatchaPrice() const { return Value<int>(DataKey::CHARACTER_PRICE); }
  void ResetGatchaPrice();
  int SetGatchaResult();
  int BuyGatcha(bool isFree);
  int lastGatchaCharacterId() const { return lastGatchaCharacterId_; }

  // Stored flags and counters.
  bool IsFirstClear() const;
  void SetFirstClearFlag();
  bool IsSecondStart() const;
  void SetSecondStartFlag();
  void ResetInterstitial();
  bool IncrInterstitialCountAndDistance(int /*distance*/) { return false; }
  bool CanShowReview() const { return false; }
  bool IsConfirmedReview() const;
  void SetConfirmedReview();
  int GetReviewWaitCount() const;
  void IncrReviewWaitCount();
  void ResetReviewWaitCount();
  void ResetTitleCrossPromotion();
  int GetTitleCrossPromotionCount() const;
  int IncrTitleCrossPromotionCount();
  bool CanShowTitleCrossPromotion() const;
  void ResetResultCrossPromotion();
  int GetResultCrossPromotionCount() const;
  int IncrResultCrossPromotionCount();
  bool CanShowResultCrossPromotion() const;
  int GetRewardAdViewCount(int id) const;
  int IncrRewardAdViewCount(int id);

  // The tutorial's state is 0 before the first "Play", 1 until its piece has been laid, and 2 afterwards.
  bool UseTutorialPanel() const;
  bool UseTutorialBlock() const;
  void SetTutorialFlag(int state);

  // The track index. ClearCache removes only the copies that the game made itself, never a player's file in their
  // place.
  void InitTracks();
  void ClearCache();
  // A track file through its copy in the data folder, or the shipped one where a file of the player's holds its place.
  static std::optional<std::string> ReadTrackFile(const std::string& path);
  const std::vector<TrackInfo>& GetTracks(int group) const;
  std::optional<TrackInfo> tutorialInfo;

 private:
  friend class Orvane::DataContext<GameData>;

  static constexpr int kTumboBase = 10000;
  static constexpr int kPelkoBase = 20000;

  GameData() = default;

  void Init() override;
  void InitSettings();
  void InitCharacters();
  void InitRunValues();
  template <class T>
  void AddCell(std::string_view key, T value) {
    AddData(key, std::make_shared<Orvane::PropertyData<T>>(value));
  }

  void SyncInGameMoney();
  void SetCharacters(std::vector<int> ids);
  void SaveCharacters();
  std::vector<int> GetUnownedCharacters() const;

  // The save check: a value that is derived from the coins and the characters, and stored with every change of them.
  std::string MakeSecret() const;
  void SaveSecret();
  void CheckSave();
  bool IsHonest(const std::string& secret) const;
  void ResetProgress();

  Orvane::SafeBool useSFX, useBGM, useVIBRATE, noAds;
  float sfxVolume = -1, bgmVolume = -1;  // as authored; -1 until they have been read

  Orvane::SafeInt coin, coinQueue, distanceMax;
  Orvane::SafeInt inGameMoney, inGameDistance, inGameDistanceMax, level;

  std::vector<int> characters, tumbos, pelkos;
  uint32_t characterSecret = 0;  // the sum of `characters`
  Orvane::SafeInt selectedCharacter, randomCharacter;
  int lastGatchaCharacterId_ = -1;

  TrackIndex tracks;
};
