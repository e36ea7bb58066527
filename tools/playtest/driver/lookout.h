#pragma once

#include <optional>

#include "engine/core/math.h"

class CharacterControl;

// Something on the road that asks for a tap.
struct Cue {
  enum class Kind { Sign, Hurdle, Gap, WideGap };

  Kind kind;
  Engine::Vector3 cell;  // the first one, for a wide gap
};

// The nearest cue in the runner's lane, judged only by the objects that stand on the track. Cells up to and including
// `dealtWith` are passed over.
std::optional<Cue> LookAhead(const CharacterControl& runner, const std::optional<Engine::Vector3>& dealtWith);
