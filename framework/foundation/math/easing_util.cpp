/*
 * Computes easing curves as a start `b` plus the change `c` times a shaped `t / d`, so `d` must
 * not be 0. The sine family and Punch read SinLookup, Linear needs no table, and the other
 * families get their shape from the engine's EaseEquation through Scaled or Landed. The OutIn
 * variants join a family's own two curves at the midpoint. The SpringLerp overloads stand apart:
 * one turns strength and frame time into a share, and the others interpolate by it.
 */
#include "framework/foundation/math/easing_util.h"

#include <cmath>

#include "engine/tween/ease.h"
#include "framework/foundation/math/sin_lookup.h"

namespace Orvane::EasingUtil {

using namespace Engine;

namespace {

constexpr float kPi = 2 * PI_HALF;

// The curve sees only normalised time. With b = 10, c = 4, d = 2 and t = 1 it is asked for 0.5,
// and an answer of 0.25 gives 11.
float Scaled(Ease ease, float t, float b, float c, float d) { return c * EaseEquation(ease, t / d) + b; }

// For the curves that would otherwise miss their end value.
float Landed(Ease ease, float t, float b, float c, float d) { return t / d == 1 ? b + c : Scaled(ease, t, b, c, d); }

// Each half runs at double speed over half the change. With b = 0, c = 10 and d = 2, t = 0.5 calls
// out(1, 0, 5, 2) and t = 1.5 calls in(1, 5, 5, 2). The exact middle belongs to `in`, at its time
// 0.
float OutIn(Equation& out, Equation& in, float t, float b, float c, float d) {
  return t < d / 2 ? out(2 * t, b, c / 2, d) : in(2 * t - d, b + c / 2, c / 2, d);
}

}  // namespace

// Runs on past the ends: t = 2 * d gives b + 2 * c.
float Linear(float t, float b, float c, float d) { return c * t / d + b; }

// A quarter of a cosine wave: the cosine falls from 1 to 0, so the part of `c` that is left grows
// from none to all.
float SineIn(float t, float b, float c, float d) { return c - SinLookup::CosWithRadian(t / d * PI_HALF) * c + b; }
float SineOut(float t, float b, float c, float d) { return SinLookup::SinWithRadian(t / d * PI_HALF) * c + b; }
// Half a cosine wave: the cosine goes from 1 to -1, so the factor on `c` goes from 0 to 1 and is
// 0.5 at half time.
float SineInOut(float t, float b, float c, float d) { return -c / 2 * (SinLookup::CosWithRadian(kPi * t / d) - 1) + b; }
float SineOutIn(float t, float b, float c, float d) { return OutIn(SineOut, SineIn, t, b, c, d); }

float QuadIn(float t, float b, float c, float d) { return Scaled(Ease::QuadIn, t, b, c, d); }
float QuadOut(float t, float b, float c, float d) { return Scaled(Ease::QuadOut, t, b, c, d); }
float QuadInOut(float t, float b, float c, float d) { return Scaled(Ease::QuadInOut, t, b, c, d); }
// Hands over the finished functions, not Ease values, because OutIn gives each half its own start
// and change.
float QuadOutIn(float t, float b, float c, float d) { return OutIn(QuadOut, QuadIn, t, b, c, d); }

float CubicIn(float t, float b, float c, float d) { return Scaled(Ease::CubicIn, t, b, c, d); }
float CubicOut(float t, float b, float c, float d) { return Scaled(Ease::CubicOut, t, b, c, d); }
float CubicInOut(float t, float b, float c, float d) { return Scaled(Ease::CubicInOut, t, b, c, d); }
float CubicOutIn(float t, float b, float c, float d) { return OutIn(CubicOut, CubicIn, t, b, c, d); }

float QuartIn(float t, float b, float c, float d) { return Scaled(Ease::QuartIn, t, b, c, d); }
float QuartOut(float t, float b, float c, float d) { return Scaled(Ease::QuartOut, t, b, c, d); }
float QuartInOut(float t, float b, float c, float d) { return Scaled(Ease::QuartInOut, t, b, c, d); }
float QuartOutIn(float t, float b, float c, float d) { return OutIn(QuartOut, QuartIn, t, b, c, d); }

float QuintIn(float t, float b, float c, float d) { return Scaled(Ease::QuintIn, t, b, c, d); }
float QuintOut(float t, float b, float c, float d) { return Scaled(Ease::QuintOut, t, b, c, d); }
float QuintInOut(float t, float b, float c, float d) { return Scaled(Ease::QuintInOut, t, b, c, d); }
float QuintOutIn(float t, float b, float c, float d) { return OutIn(QuintOut, QuintIn, t, b, c, d); }

float ExpoIn(float t, float b, float c, float d) { return Scaled(Ease::ExpoIn, t, b, c, d); }
float ExpoOut(float t, float b, float c, float d) { return Scaled(Ease::ExpoOut, t, b, c, d); }
float ExpoInOut(float t, float b, float c, float d) { return Scaled(Ease::ExpoInOut, t, b, c, d); }
float ExpoOutIn(float t, float b, float c, float d) { return OutIn(ExpoOut, ExpoIn, t, b, c, d); }

float CircIn(float t, float b, float c, float d) { return Scaled(Ease::CircIn, t, b, c, d); }
float CircOut(float t, float b, float c, float d) { return Scaled(Ease::CircOut, t, b, c, d); }
float CircInOut(float t, float b, float c, float d) { return Scaled(Ease::CircInOut, t, b, c, d); }
float CircOutIn(float t, float b, float c, float d) { return OutIn(CircOut, CircIn, t, b, c, d); }

// Back curves overshoot, so results can leave the range from b to b + c.
float BackIn(float t, float b, float c, float d) { return Scaled(Ease::BackIn, t, b, c, d); }
float BackOut(float t, float b, float c, float d) { return Scaled(Ease::BackOut, t, b, c, d); }
float BackInOut(float t, float b, float c, float d) { return Scaled(Ease::BackInOut, t, b, c, d); }
float BackOutIn(float t, float b, float c, float d) { return OutIn(BackOut, BackIn, t, b, c, d); }

float BounceIn(float t, float b, float c, float d) { return Scaled(Ease::BounceIn, t, b, c, d); }
float BounceOut(float t, float b, float c, float d) { return Scaled(Ease::BounceOut, t, b, c, d); }
float BounceInOut(float t, float b, float c, float d) { return Scaled(Ease::BounceInOut, t, b, c, d); }
float BounceOutIn(float t, float b, float c, float d) { return OutIn(BounceOut, BounceIn, t, b, c, d); }

// Elastic curves go through Landed, which returns b + c at t = d without asking the curve.
// ElasticOutIn gains the same exact end, because its second half calls ElasticIn with time `d`.
float ElasticIn(float t, float b, float c, float d) { return Landed(Ease::ElasticIn, t, b, c, d); }
float ElasticOut(float t, float b, float c, float d) { return Landed(Ease::ElasticOut, t, b, c, d); }
float ElasticInOut(float t, float b, float c, float d) { return Landed(Ease::ElasticInOut, t, b, c, d); }
float ElasticOutIn(float t, float b, float c, float d) { return OutIn(ElasticOut, ElasticIn, t, b, c, d); }

float Punch(float t, float /*b*/, float c, float d) {
  constexpr float kPeriod = 0.3f;
  const float progress = t / d;
  // Without this the end would be slightly off 1: the sine is not at a zero there, and the fade
  // still leaves 1/1024 of `c`.
  if (progress == 0 || progress == 1) return 1;
  return 1 + c * std::exp2(-10 * progress) * SinLookup::SinWithRadian(progress * 2 * kPi / kPeriod);
}

float SpringLerp(float strength, float deltaTime) {
  // Whole milliseconds only, so a frame well under half a millisecond moves nothing. Negative time
  // counts as 0.
  const int milliseconds = std::max(RoundToInt(deltaTime * 1000), 0);
  // The remaining gap shrinks by the same factor every millisecond, which makes the result depend
  // little on frame rate. Strength 8 over 16 ms leaves 0.992^16, about 0.88, so the share is about
  // 0.12. From strength 1000 on, a single millisecond closes the gap.
  return static_cast<float>(1 - std::pow(1.0 - Clamp01(strength * 0.001f), milliseconds));
}

// For steady motion, pass the last result back as `from` on the next frame.
float SpringLerp(float from, float to, float strength, float deltaTime) {
  return Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vector3 SpringLerp(const Vector3& from, const Vector3& to, float strength, float deltaTime) {
  return Lerp(from, to, SpringLerp(strength, deltaTime));
}

Quaternion SpringLerp(const Quaternion& from, const Quaternion& to, float strength, float deltaTime) {
  return Slerp(from, to, SpringLerp(strength, deltaTime));
}

}  // namespace Orvane::EasingUtil
