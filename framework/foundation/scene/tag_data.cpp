/*
 * Replaces the project's tag list and checks tags against it or against the engine's built-in
 * ones.
 */
#include "framework/foundation/scene/tag_data.h"

#include <algorithm>

namespace Orvane {

void TagData::EditorHelper::UpdateTags(std::optional<std::vector<std::string>> tags) {
  // Only an absent list is refused; an empty one clears the tags.
  if (!tags) throw std::invalid_argument("tags");
  data_.tags_ = std::move(*tags);
}

// The match is exact, case included, and a built-in tag counts only if the list holds it.
bool TagData::IsValidTag(std::string_view tag) { return std::ranges::count(Tags(), tag) > 0; }

bool TagData::IsDefaultEngineTag(std::string_view tag) {
  constexpr std::string_view kBuiltIn[] = {Constants::UNTAGGED,      Constants::RESPAWN,    Constants::FINISH,
                                           Constants::EDITORONLY,    Constants::MAINCAMERA, Constants::PLAYER,
                                           Constants::GAMECONTROLLER};
  return std::ranges::count(kBuiltIn, tag) > 0;
}

}  // namespace Orvane
