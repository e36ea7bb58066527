// Character ids, ownership and draws.
#include <algorithm>

#include "engine/core/log.h"
#include "framework/foundation/collections/list_extension.h"
#include "framework/services/achievement/achieve_control.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/core/constants.h"
#include "game/core/data/game_data.h"
#include "game/core/game_settings.h"
#include "game/core/services/achieve_helper.h"

using namespace Engine;
using namespace Orvane;

namespace {

constexpr char kCharactersKey[] = "_CHARACTERS";
// Not 0, because that id already means "random".
constexpr int kNoCharacter = -1;

// Splits the id and builds it again, because the modulo in GetModelId hides a wrong base. 30006
// counts as a Pelko with model 6, which is in the catalogue, but the rebuilt id is 20006, so it is
// refused. 0 is refused too, so callers that accept "random" test for it first.
bool IsInCatalogue(int id) {
  const CharacterCategory category = GameData::GetCharacterCategory(id);
  const int modelId = GameData::GetModelId(id);
  const auto& catalogue = category == CharacterCategory::Tumbo ? Constants::TUMBOS : Constants::PELKOS;
  return GameData::GetCharacterId(modelId, category) == id &&
         std::ranges::any_of(catalogue, [&](const CatalogueEntry& entry) { return entry.modelId == modelId; });
}

}  // namespace

CharacterCategory GameData::GetCharacterCategory(int id) {
  return IsTumbo(id) ? CharacterCategory::Tumbo : CharacterCategory::Pelko;
}

// The reverse of GetModelId: model 16 of the Tumbo family is 10016, and model 6 of the Pelko
// family is 20006.
int GameData::GetCharacterId(int modelId, CharacterCategory cate) {
  if (modelId == 0) return 0;
  return modelId + (cate == CharacterCategory::Tumbo ? kTumboBase : kPelkoBase);
}

std::string GameData::GetCharacterTemplateName(int id) {
  if (id == 0) return "UI/RandomCharacter";
  return Format("{0}/P_{0}_{1:000}", GetCharacterCategory(id), GetModelId(id));
}

std::string GameData::GetCharacterTemplateName(int modelId, CharacterCategory cate) {
  return GetCharacterTemplateName(GetCharacterId(modelId, cate));
}

// Has no case for 0. The overload without an id passes GetSelectedCharacter, which replaces
// "random" with the drawn character.
std::string GameData::GetCharacterSignAudioId(int id) {
  return Format("SFX_Sign_{0}_{1:000}", GetCharacterCategory(id), GetModelId(id));
}

void GameData::InitCharacters() {
  // A list that cannot be read counts as absent; the save check then says whether anything was lost with it.
  std::vector<int> stored = EncryptedPrefs::GetIntArray(kCharactersKey);
  // The list therefore starts with at least one character, which the random draw needs and which
  // the save check accepts as a new game.
  SetCharacters(stored.empty() ? std::vector{Constants::INITIAL_CHARACTER_ID} : std::move(stored));
  selectedCharacter = SafeInt(Constants::INITIAL_CHARACTER_ID, "_SELECTED_CHARACTER", SafeData::SyncMode::Normal);
  // Only "random" and the catalogue's characters have a model: any other id is forged, and reads as the default.
  if (const int id = selectedCharacter.Get(); id != 0 && !IsInCatalogue(id)) {
    selectedCharacter.Reset(Constants::INITIAL_CHARACTER_ID);
  }
  randomCharacter.Reset(Constants::INITIAL_CHARACTER_ID);
}

// Rebuilds what is derived from the list, without saving. The ids 10016 and 20006 give Tumbo model
// 16, Pelko model 6 and a sum of 30022. The list is taken by value, so AddCharacter can pass the
// member itself.
void GameData::SetCharacters(std::vector<int> ids) {
  characters = std::move(ids);
  tumbos.clear();
  pelkos.clear();
  characterSecret = 0;
  for (const int id : characters) {
    (IsTumbo(id) ? tumbos : pelkos).push_back(GetModelId(id));
    characterSecret += id;
  }
}

// The list and the save check have to be written together; a list saved alone would fail the check
// at the next start and cost the player the progress.
void GameData::SaveCharacters() {
  EncryptedPrefs::SetIntArray(kCharactersKey, characters);
  SaveSecret();
}

// Does not look for duplicates: an id added twice is listed and summed twice. Draws avoid this by
// choosing among unowned characters.
void GameData::AddCharacter(int id) {
  characters.push_back(id);
  SetCharacters(characters);
  SaveCharacters();
}

std::vector<int> GameData::GetUnownedCharacters() const {
  std::vector<int> ids;
  const auto gather = [&](const auto& catalogue, const std::vector<int>& owned, CharacterCategory cate) {
    for (const CatalogueEntry& entry : catalogue) {
      // Compares within one family, since both catalogues contain model numbers such as 1 and 6.
      if (!ListExtension::Has(owned, entry.modelId)) ids.push_back(GetCharacterId(entry.modelId, cate));
    }
  };
  gather(Constants::TUMBOS, tumbos, CharacterCategory::Tumbo);
  gather(Constants::PELKOS, pelkos, CharacterCategory::Pelko);
  return ids;
}

void GameData::ResetRandomCharacterId() { randomCharacter.Reset(ListExtension::Choice(characters)); }

void GameData::ResetGatchaPrice() {
  const GameSettings& settings = GameSettings::instance();
  const int count = Achievement::AchieveControl::instance().Get(DefineAchieveKeys::CAT_GATCHA, "", "", false);
  // With a base of 100, a step of 20 and a count of 3, the price is 160. The cell holds 0 until
  // this first runs, and a draw does not refresh it.
  const int price = settings.priceGatchaBase + count * settings.priceGatchaIncr;
  Log::Info("[ORVANE::GameData] {0}:: GATCHA / count={1} / price={2}", "ResetGatchaPrice", count, price);
  SetData(DataKey::CHARACTER_PRICE, price);
}

int GameData::SetGatchaResult() {
  const std::vector<int> candidates = GetUnownedCharacters();
  if (candidates.empty()) return lastGatchaCharacterId_ = kNoCharacter;
  lastGatchaCharacterId_ = ListExtension::Choice(candidates);
  AddCharacter(lastGatchaCharacterId_);
  return lastGatchaCharacterId_;
}

int GameData::BuyGatcha(bool isFree) {
  // The order of the tests matters: nothing is paid when no character is left, and a free draw
  // skips the payment. A balance below the price makes IncrCoin answer false, and the draw ends
  // with -1.
  const bool isPaid = HasBuyableCharacter() && (isFree || IncrCoin(-GetGatchaPrice(), false));
  lastGatchaCharacterId_ = isPaid ? SetGatchaResult() : kNoCharacter;
  Log::Info("{0}", lastGatchaCharacterId_);
  return lastGatchaCharacterId_;
}
