#pragma once

#include "engine/tween/tween.h"

namespace Orvane {

class TweenerUtil {
 public:
  // Ignores the time scale. Kill the tween to cancel the call.
  static Engine::Tween DelayedCall(Engine::Owner owner, float delay, std::function<void()> func);

  // Eases the global time scale from its present value. The tween itself runs in game time.
  static Engine::Tween DOTimeScale(float timeScale, float duration);

  // To and from the ease index of authored data: 0 is linear, 1 to 30 run from SineIn to BounceInOut.
  static int ConvertEaseType(Engine::Ease ease);
  static Engine::Ease ConvertEaseType(int easeType);
};

}  // namespace Orvane
