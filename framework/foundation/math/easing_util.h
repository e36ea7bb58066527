#pragma once

#include "engine/core/math.h"

namespace Orvane::EasingUtil {

inline constexpr float PI_HALF = 1.5707964f;

// The value at time `t` of a change by `c` from `b` that takes `d`. Time is not clamped.
using Equation = float(float t, float b, float c, float d);

Equation Linear;
Equation SineIn, SineOut, SineInOut, SineOutIn;
Equation QuadIn, QuadOut, QuadInOut, QuadOutIn;
Equation CubicIn, CubicOut, CubicInOut, CubicOutIn;
Equation QuartIn, QuartOut, QuartInOut, QuartOutIn;
Equation QuintIn, QuintOut, QuintInOut, QuintOutIn;
Equation ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn;
Equation CircIn, CircOut, CircInOut, CircOutIn;
Equation BackIn, BackOut, BackInOut, BackOutIn;
Equation BounceIn, BounceOut, BounceInOut, BounceOutIn;
Equation ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn;

// A multiplier that wobbles around 1 by at most `c`, and is exactly 1 at both ends. It ignores `b`.
Equation Punch;

// From `p1` to `p2`, with the control points `c1` and `c2`.
template <class Point>
Point Bezier2(const Point& p1, const Point& p2, const Point& c1, float t) {
  return p1 * ((1 - t) * (1 - t)) + c1 * (2 * t * (1 - t)) + p2 * (t * t);
}
template <class Point>
Point Bezier3(const Point& p1, const Point& p2, const Point& c1, const Point& c2, float t) {
  return (((p2 - p1 + (c1 - c2) * 3.f) * t + (p1 + c2 - c1 * 2.f) * 3.f) * t + (c1 - p1) * 3.f) * t + p1;
}

// The share of the way covered by closing `strength` thousandths of the gap in every millisecond.
float SpringLerp(float strength, float deltaTime);
float SpringLerp(float from, float to, float strength, float deltaTime);
Engine::Vector3 SpringLerp(const Engine::Vector3& from, const Engine::Vector3& to, float strength, float deltaTime);
Engine::Quaternion SpringLerp(const Engine::Quaternion& from, const Engine::Quaternion& to, float strength,
                              float deltaTime);

}  // namespace Orvane::EasingUtil
