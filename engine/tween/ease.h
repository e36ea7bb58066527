#pragma once

namespace Engine {

// Each family comes as In, Out and InOut, in that order.
enum class Ease {
  // clang-format off
  Default,  // QuadOut
  Linear,
  SineIn, SineOut, SineInOut,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  QuartIn, QuartOut, QuartInOut,
  QuintIn, QuintOut, QuintInOut,
  ExpoIn, ExpoOut, ExpoInOut,
  CircIn, CircOut, CircInOut,
  ElasticIn, ElasticOut, ElasticInOut,
  BackIn, BackOut, BackInOut,
  BounceIn, BounceOut, BounceInOut,
  Step,  // 0 until the very end
  // clang-format on
};

// The bare equation, for any `progress`. The exponential and elastic curves miss 0 or 1 by about a thousandth.
float EaseEquation(Ease ease, float progress);

// Exactly 0 up to progress 0 and exactly 1 from progress 1 on. In between, the elastic and back curves overshoot.
inline float Eased(Ease ease, float progress) {
  return progress > 0 ? (progress < 1 ? EaseEquation(ease, progress) : 1) : 0;
}

// Gives `to` itself at the end, free of rounding.
template <class T>
T Eased(Ease ease, const T& from, const T& to, float progress) {
  return progress >= 1 ? to : from + (to - from) * Eased(ease, progress);
}

}  // namespace Engine
