#pragma once

#include "tools/bake/sounds/recipe.h"

namespace Synth {

// The finished channels, at the recipe's loudness. Throws std::runtime_error when they would be silent or clip.
std::vector<Samples> MixDown(const Recipe& recipe);

}  // namespace Synth
