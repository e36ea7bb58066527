#include "framework/ui/animators/random_replay.h"

#include "framework/foundation/math/math_util.h"
#include "framework/ui/tween/tweener_util.h"

namespace Orvane {

using namespace Engine;

void RandomReplay::Describe(Fields<RandomReplay>& fields) {
  fields.Add("delayRangeMin", &RandomReplay::delayRangeMin)
      .Add("delayRangeMax", &RandomReplay::delayRangeMax)
      .Method("KillDelayCall", &RandomReplay::KillDelayCall);
}

void RandomReplay::ReplayAfter(float seconds) {
  KillDelayCall();
  delayCall_ = TweenerUtil::DelayedCall(this, seconds, [this] { Replay(); });
}

void RandomReplay::ReplayAfterRandomPause() { ReplayAfter(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax)); }

}  // namespace Orvane
