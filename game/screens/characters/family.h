/*
 * Maps a category to its catalogue and to the model numbers owned in it, so that callers need not
 * branch on the family themselves.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "game/core/constants.h"
#include "game/core/data/game_data.h"

// The two families of characters, by category.
namespace Family {

inline const std::vector<CatalogueEntry>& Catalogue(CharacterCategory cate) {
  // Any category other than Tumbo gets the Pelko list, here and in Owned.
  return cate == CharacterCategory::Tumbo ? Constants::TUMBOS : Constants::PELKOS;
}

// Model numbers.
inline const std::vector<int>& Owned(CharacterCategory cate) {
  const GameData& data = GameData::instance();
  return cate == CharacterCategory::Tumbo ? data.GetTumbos() : data.GetPelkos();
}

inline bool IsOwned(int modelId, CharacterCategory cate) { return std::ranges::count(Owned(cate), modelId) > 0; }

}  // namespace Family
