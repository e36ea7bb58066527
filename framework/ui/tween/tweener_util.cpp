/*
 * Wraps delayed calls and time scale tweens, and converts between the engine's eases and the
 * indices of authored data.
 */
#include "framework/ui/tween/tweener_util.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr int kIndexOffset = static_cast<int>(Ease::Linear);
constexpr int kLastIndex = static_cast<int>(Ease::BounceInOut) - kIndexOffset;

// Anything out of range becomes 0, which is linear: 30 stays 30, while 31 and -2 give 0. Both
// conversions pass through here, so neither yields an ease outside Linear to BounceInOut.
int IndexOrLinear(int index) { return index > 0 && index <= kLastIndex ? index : 0; }

}  // namespace

Tween TweenerUtil::DelayedCall(Owner owner, float delay, std::function<void()> func) {
  return Tweens::DelayedCall(owner, delay, std::move(func)).IgnoreTimeScale();
}

Tween TweenerUtil::DOTimeScale(float timeScale, float duration) {
  // The process owns this tween, since the time scale belongs to no single object.
  return Tweens::Float(Owner::Process(), Time::timeScale(), timeScale, duration, &Time::setTimeScale);
}

int TweenerUtil::ConvertEaseType(Ease ease) { return IndexOrLinear(static_cast<int>(ease) - kIndexOffset); }
Ease TweenerUtil::ConvertEaseType(int easeType) { return static_cast<Ease>(IndexOrLinear(easeType) + kIndexOffset); }

}  // namespace Orvane
