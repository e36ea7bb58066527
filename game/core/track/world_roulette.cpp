/*
 * Builds the whole world order once, in the constructor, by appending one reshuffled list after
 * another.
 */
#include "game/core/track/world_roulette.h"

#include "framework/foundation/collections/list_extension.h"
#include "game/core/constants.h"

WorldRoulette::WorldRoulette() {
  constexpr int kShuffles = 8;
  auto& ids = Constants::WORLDS;
  for (int i = 0; i < kShuffles; ++i) {
    Orvane::ListExtension::Shuffle(ids);
    // A round ending in 2 followed by 2, 0, 3, 1 becomes 0, 2, 3, 1, so no world repeats across
    // the join.
    if (!worlds.empty() && worlds.back() == ids[0]) std::swap(ids[0], ids[1]);
    worlds.insert(worlds.end(), ids.begin(), ids.end());
  }
}
