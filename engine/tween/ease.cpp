/*
 * Derives the curves from the In form of each family: Out is In turned half round, and InOut is a
 * half-size In followed by a half-size Out. Linear and Step are answered directly.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceOut(float t) {
  // 7.5625 is 2.75 squared, so the first hop reaches 1 at 1 / 2.75. The second starts 0.5 / 2.75
  // before its middle, at 0.25 + 0.75 = 1, and joins it without a jump.
  const auto hop = [t](float middle, float lowest) { return 7.5625f * (t - middle) * (t - middle) + lowest; };
  if (t < 1 / 2.75f) return hop(0, 0);
  if (t < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return hop(2.25f / 2.75f, 0.9375f);
  return hop(2.625f / 2.75f, 0.984375f);
}

// `isHalf` says that the curve makes up half of an InOut, where the springy families swing wider.
float In(Ease family, float t, bool isHalf) {
  switch (family) {
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::QuadIn: return t * t;
    case Ease::CubicIn: return t * t * t;
    case Ease::QuartIn: return t * t * t * t;
    case Ease::QuintIn: return t * t * t * t * t;
    case Ease::ExpoIn: return std::exp2(10 * (t - 1));
    case Ease::CircIn: return 1 - std::sqrt(1 - t * t);
    case Ease::ElasticIn: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (isHalf ? 0.45f : 0.3f));
    case Ease::BackIn: return t * t * (t + (isHalf ? 2.5949094f : 1.70158f) * (t - 1));
    default: return 1 - BounceOut(1 - t);
  }
}

}  // namespace

float EaseEquation(Ease ease, float progress) {
  if (ease == Ease::Linear) return progress;
  if (ease == Ease::Step) return progress < 1 ? 0 : 1;
  if (ease == Ease::Default) ease = Ease::QuadOut;

  // Rests on the order of the enum: QuadInOut lies 5 after SineIn, which gives mode 2 and the
  // family QuadIn.
  const int mode = (static_cast<int>(ease) - static_cast<int>(Ease::SineIn)) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - mode);
  if (mode == 0) return In(family, progress, false);
  if (mode == 1) return 1 - In(family, 1 - progress, false);
  // QuadInOut at 0.75 takes In at 0.5, which is 0.25, and gives 1 - 0.125 = 0.875.
  return progress < 0.5f ? In(family, 2 * progress, true) / 2 : 1 - In(family, 2 - 2 * progress, true) / 2;
}

}  // namespace Engine
