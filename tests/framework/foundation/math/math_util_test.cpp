/*
 * Tests random draws, statistics, angles and simple geometry. Random functions are judged by the
 * set of values or the counts they give over many draws, the others by values that can be worked
 * out by hand or by properties that hold for all inputs tried. Tests that draw random numbers run
 * on the engine fixture, whose host supplies the seed.
 */
#include "framework/foundation/math/math_util.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "engine/core/random.h"
#include "framework/foundation/math/collision_util.h"
#include "framework/foundation/math/sin_lookup.h"
#include "tests/support/engine_test.h"

namespace Orvane::MathUtil {
namespace {

using Engine::Vector3;
using testing::ElementsAre;
using MathUtilTest = EngineTest;

// Gathers the distinct results of 500 draws, enough that a value with a fair chance is practically
// never missed. Truth values are stored as 0 and 1.
std::set<int> Outcomes(auto draw) {
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(draw());
  return seen;
}

TEST_F(MathUtilTest, RandomSourceIsNotTheEngines) {
  Engine::RandomSource twin(host.seed());
  EXPECT_NE(RandomRange(999'999), twin.Range(0, 1'000'000));
  // This is still the engine's first number, so the draw from MathUtil above did not advance the
  // engine's source.
  EXPECT_EQ(Engine::Random::Range(0, 1'000'000), Engine::RandomSource(host.seed()).Range(0, 1'000'000));
}

TEST_F(MathUtilTest, RangesIncludeBothEnds) {
  // The ends may come in either order.
  EXPECT_THAT(Outcomes([] { return RandomRange(3, 1); }), ElementsAre(1, 2, 3));
  EXPECT_THAT(Outcomes([] { return RandomRange(1, 2, 7, 9); }), ElementsAre(1, 2, 8, 9));
  // An upper end turned into an exclusive one by adding 1 would overflow an int here, and the full
  // range in the next line has 2^32 values, too many for 32 bits.
  EXPECT_THAT(Outcomes([] { return RandomRange(INT_MAX - 1, INT_MAX); }), ElementsAre(INT_MAX - 1, INT_MAX));
  EXPECT_THAT(Outcomes([] { return RandomRange(INT_MIN, INT_MAX) < 0; }), ElementsAre(0, 1));
  EXPECT_THAT(Outcomes([] { return static_cast<int>(RandomRangeFloat(1, 2, 7, 9)); }), ElementsAre(1, 7, 8));
  EXPECT_THAT(Outcomes([] { return RandomBool(0) || !RandomBool(1); }), ElementsAre(0));
  EXPECT_EQ(SeedRandomRange(0, 9, 6), 4);            // the state becomes 105103
  EXPECT_EQ(SeedRandomRange(0, 999, 233000), -164);  // it wraps
}

TEST_F(MathUtilTest, WeightedChoiceFollowsTheWeights) {
  std::array<int, 4> counts{};
  // A negative weight counts as 0 and is left out of the total, which is 3 + 1 = 4. A result of -1
  // would make at() throw.
  for (int i = 0; i < 8000; ++i) ++counts.at(RandomChoice(std::array{3, -2, 1, 0}, 4));
  // Three quarters of 8000, with a tolerance of nearly four standard deviations.
  EXPECT_NEAR(counts[0], 6000, 150);
  EXPECT_EQ(counts[0] + counts[2], 8000);
  EXPECT_EQ(RandomChoice(std::array{0, 0}, 0), -1);
}

TEST(StatisticsTest, MedianAndSpread) {
  EXPECT_EQ(Median(std::array{5.f, 1.f, 4.f, 2.f, 3.f}), 3);
  // With an even number of values the lower of the middle two is taken, not their mean.
  EXPECT_EQ(Median(std::array{4.f, 1.f, 3.f, 2.f}), 2);
  EXPECT_EQ(Median(std::array{7.f}), 7);
  // The squares 4 + 0 + 4 are divided by one less than the count, which gives a variance of 4. A
  // single value therefore has none.
  EXPECT_FLOAT_EQ(StdDev(std::array{2.f, 4.f, 6.f}), 2);
  EXPECT_TRUE(std::isnan(Variance(std::array{1.f})) && std::isnan(Mean({})) && std::isnan(Median({})));
}

TEST(StatisticsTest, NormsInvMatchesPublishedValues) {
  // Wichura's own three test values, one for each approximation, then the usual table entries.
  const std::pair<float, double> quantiles[] = {{0.25f, -0.6744897501960817},
                                                {0.001f, -3.090232306167814},
                                                {1e-20f, -9.262340089798408},
                                                {0.5f, 0},
                                                {0.9f, 1.2815516},
                                                {0.95f, 1.6448536},
                                                {0.975f, 1.9599640},
                                                {0.995f, 2.5758293}};
  // The probabilities are floats. Near 0.995 rounding shifts p by up to 3e-8, which moves the
  // result by about 2e-6.
  for (const auto& [p, z] : quantiles) EXPECT_NEAR(NormsInv(p, 0, 1), z, 3e-6) << p;
  EXPECT_NEAR(NormsInv(0.975f, 10, 2), 13.919928, 1e-5);
  // A probability of 0 gives minus infinity even when the deviation is 0.
  EXPECT_EQ(NormsInv(0, 0, 0), -INFINITY);
  EXPECT_THROW(NormsInv(1.5f, 0, 1), std::out_of_range);
  EXPECT_THROW(NormsInv(0.5f, 0, -1), std::out_of_range);
}

TEST(AnglesTest, ExtremeAnglesEnd) {
  // Both 0 and 360 can come back: 720 ends at 360 and -360 at 0.
  EXPECT_THAT((std::array{ToPositiveAngle(-30), ToPositiveAngle(720), ToPositiveAngle(-360)}),
              ElementsAre(330, 360, 0));
  // At this size a float does not change when 360 is subtracted, so a loop doing that would never
  // finish.
  EXPECT_LE(ToPositiveAngle(1e30f), 360);
  EXPECT_LE(std::abs(SinLookup::Cos(-1e30f)), 1);
  for (const float angle : {INFINITY, -INFINITY, NAN}) {
    EXPECT_TRUE(std::isnan(ToPositiveAngle(angle)) && std::isnan(SinLookup::Tan(angle)));
  }
}

TEST(AnglesTest, TableFollowsTheTrueFunctionsInEveryQuadrant) {
  for (float deg = -1000; deg < 1000; deg += 3.37f) {
    EXPECT_NEAR(SinLookup::Sin(deg), std::sin(glm::radians(deg)), 1e-4) << deg;
    EXPECT_NEAR(SinLookup::Cos(deg), std::cos(glm::radians(deg)), 1e-4) << deg;
  }
  // The true sine is about 0.50006, so equality shows that the angle is rounded to a table entry
  // and not interpolated. In the same way 90.004 reads the entry for 90, whose cosine is 0.
  EXPECT_EQ(SinLookup::Sin(30.004f), 0.5f);
  EXPECT_EQ(SinLookup::Sin(45), 0.707106f);
  EXPECT_EQ(SinLookup::Cos(180), -1);
  EXPECT_TRUE(std::isinf(SinLookup::Tan(90.004f)));
}

TEST(GeometryTest, DirectionsAgreeWithEachOther) {
  EXPECT_EQ(MoveByDirectionIndex(1, {1, 1, 1}, 2), Vector3(-1, 1, 1));
  for (int way = 0; way < 4; ++way) {
    EXPECT_TRUE(IsPast(way, MoveByDirectionIndex(way, 1), {}));
    // A point is not past itself.
    EXPECT_FALSE(IsPast(way, {}, {}));
    // Two steps back give the opposite direction, also for 0 and 1, where the index has to wrap.
    EXPECT_EQ(MoveByDirectionIndex(AddDirectionIndex(way, -2), 1), -MoveByDirectionIndex(way, 1));
  }
}

TEST(GeometryTest, JumpsAnglesAndCircles) {
  // Speed times flight time: 3 * (2 * 10 / 10).
  EXPECT_FLOAT_EQ(CalcJumpDistance(3, 10, 10), 6);
  // The flight lasts 2 * 4 / 8 = 1 second, and the three points are taken at 0, 0.5 and 1.
  EXPECT_THAT(GetJumpTrajectory(2, 4, 8, 3), ElementsAre(Vector3(), Vector3(1, 1, 0), Vector3(2, 0, 0)));
  // The arguments are directions, and their heights are ignored.
  EXPECT_FLOAT_EQ(AngleY({1, 0, 0}, {9, 1, 9}), 45);
  EXPECT_EQ(BetweeenAngle(350, 10), 20);
  // A tie between 20 and 30 goes to 20 here.
  EXPECT_EQ(RoundToNearest(25, 10), 20);

  std::string quadrants;
  for (const Engine::Vector2& to :
       {Engine::Vector2(1, 0), {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
    quadrants += std::to_string(CollisionUtil::GetQuadrant(Vector3(), to));
  }
  // Going round from the x axis, each half axis belongs to the quadrant that it opens.
  EXPECT_EQ(quadrants, "11223344");
  // Circles that merely touch do not hit.
  EXPECT_FALSE(CollisionUtil::IsHitCircleCircle(0, 0, 1, 2, 0, 1));
  EXPECT_TRUE(CollisionUtil::IsHitCircleCircle(0, 0, 1, 2, 0, 1.01f));
}

}  // namespace
}  // namespace Orvane::MathUtil
