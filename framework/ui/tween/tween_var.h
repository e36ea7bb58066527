#pragma once

#include "engine/tween/ease.h"

namespace Orvane {

// An eased value for a caller that keeps the time itself.
struct TweenVar {
  float Update(float elapsed) const { return Engine::Eased(ease, start, end, duration > 0 ? elapsed / duration : 1); }

  float start = 0;
  float end = 0;
  float duration = 0;
  Engine::Ease ease = Engine::Ease::Default;
};

}  // namespace Orvane
