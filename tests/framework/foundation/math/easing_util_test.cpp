/*
 * Compares easing curves with known values. Every equation takes time, begin, change and duration,
 * and the first test checks ten families in four modes by the symmetries that tie the modes to the
 * In curve. The second covers exact ends, springs and Bezier curves.
 */
#include "framework/foundation/math/easing_util.h"

#include <gtest/gtest.h>

namespace Orvane::EasingUtil {
namespace {

TEST(EasingUtilTest, EveryFamilyHasItsShapeInAllFourModes) {
  struct Family {
    Equation *in, *out, *inOut, *outIn;
    // Stored separately because for Back and Elastic it is not half of inAtHalf, as it is for the
    // others.
    float inAtHalf, inOutAtQuarter;
  };
  const Family families[] = {{SineIn, SineOut, SineInOut, SineOutIn, 0.292893f, 0.146447f},
                             {QuadIn, QuadOut, QuadInOut, QuadOutIn, 0.25f, 0.125f},
                             {CubicIn, CubicOut, CubicInOut, CubicOutIn, 0.125f, 0.0625f},
                             {QuartIn, QuartOut, QuartInOut, QuartOutIn, 0.0625f, 0.03125f},
                             {QuintIn, QuintOut, QuintInOut, QuintOutIn, 0.03125f, 0.015625f},
                             {ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn, 0.03125f, 0.015625f},
                             {CircIn, CircOut, CircInOut, CircOutIn, 0.133975f, 0.066987f},
                             {BackIn, BackOut, BackInOut, BackOutIn, -0.087698f, -0.099682f},
                             {BounceIn, BounceOut, BounceInOut, BounceOutIn, 0.234375f, 0.117188f},
                             {ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn, -0.015625f, 0.011969f}};
  for (const Family& family : families) {
    SCOPED_TRACE(&family - families);
    // Undoes begin and change, so that arguments other than 0 and 1 are tested too: QuadIn(2, 3,
    // 2, 4) is 3.5, a share of 0.25.
    const auto share = [](Equation* equation, float progress) { return (equation(progress * 4, 3, 2, 4) - 3) / 2; };
    EXPECT_NEAR(share(family.in, 0.5f), family.inAtHalf, 1e-5);
    // Out is In turned around, 1 - in(1 - t). OutIn runs Out in its first half and In in its
    // second, both at half height.
    EXPECT_NEAR(share(family.out, 0.5f), 1 - family.inAtHalf, 1e-5);
    EXPECT_NEAR(share(family.inOut, 0.25f), family.inOutAtQuarter, 1e-5);
    EXPECT_NEAR(share(family.outIn, 0.25f), (1 - family.inAtHalf) / 2, 1e-5);
    EXPECT_NEAR(share(family.outIn, 0.75f), (1 + family.inAtHalf) / 2, 1e-5);
  }
}

TEST(EasingUtilTest, EndsSpringsAndCurves) {
  // The curve starts at 2^-10 and not at 0.
  EXPECT_EQ(ExpoIn(0, 0, 1, 1), 1 / 1024.f);
  EXPECT_EQ(ElasticOut(2, 0, 1, 2), 1);
  EXPECT_EQ(Punch(2, 5, 1, 2), 1);
  // This is 1 + 2^-0.75. The 5 shows in neither Punch result.
  EXPECT_NEAR(Punch(0.075f, 5, 1, 1), 1.594604, 1e-4);
  // The time is cut into 100 milliseconds, each closing 1% of the gap: 1 - 0.99^100. Below, 0.4
  // milliseconds round to none.
  EXPECT_NEAR(SpringLerp(10, 0.1f), 0.633968, 1e-5);
  EXPECT_EQ(SpringLerp(5000, 0.0004f), 0);
  // The end comes second and the control points after it: 0.5625 * 1 + 0.375 * 2 + 0.0625 * 9 =
  // 1.875.
  EXPECT_FLOAT_EQ(Bezier2(1.f, 9.f, 2.f, 0.25f), 1.875f);
  EXPECT_EQ(Bezier3(Engine::Vector3(1), Engine::Vector3(9), Engine::Vector3(2), Engine::Vector3(4), 0.25f).y, 1.96875f);
}

}  // namespace
}  // namespace Orvane::EasingUtil
