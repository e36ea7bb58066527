/*
 * Pins down the exact text of formatted values and the edge cases of parsing, rounding, rotations
 * and random ranges. Most tests are tables of inputs and results, where a row stands for one rule.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"

namespace Engine {
namespace {

// The gap in the values leaves 9 without a name, so that it has to print as a number.
enum class Fruit { apple, Pear = 3 };

TEST(Format, FillsInItems) {
  // Zeros in a pattern set a least number of digits: 1234 is not cut to three, and the sign of -03
  // is extra. Halves round away from zero, as in 0.125 to 0.13, and a negative that rounds to zero
  // loses its sign.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1}-{0}-{1}", "a", 7), "7-a-7"},
      {Format("{0:00}:{1:000}:{2:00}", 5, 1234, -3), "05:1234:-03"},
      {Format("{0:0.00} {1:0.00} {2:0.00} {3:0.00}", 0.125f, 9.999, -0.001, 0), "0.13 10.00 0.00 0.00"},
      {Format("{0:#,##0} {1:N1} {2:0.##} {3:X2}", 1234567, -1000.25, 1.5, 10), "1,234,567 -1,000.3 1.5 0A"},
      {Format("[{0,3}][{0,-3}]{{{0}}}", 1), "[  1][1  ]{1}"},
      {Format("{0} {1} {2} {3}", true, '+', Fruit::Pear, Fruit{9}), "True + Pear 9"},
      {Format("{0}", INT64_MIN), "-9223372036854775808"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, LeavesABadFormatAsItStands) {
  // One bad item spoils the whole text: in the first case even {0}, which has its argument, stays
  // unfilled.
  for (const char* format : {"{0} {1}", "a { b", "a } b", "{0", "{x}", "{-1}", "{0,99999999}"}) {
    EXPECT_EQ(Format(format, 1), format);
  }
}

TEST(NumberText, GeneralFormKeepsSevenDigitsOfAFloat) {
  const std::pair<float, const char*> cases[] = {
      {0.f, "0"},      {0.1f, "0.1"},         {-1.2345678f, "-1.234568"}, {9999999.f, "9999999"},
      {1e7f, "1E+07"}, {0.00001f, "0.00001"}, {1.5e-6f, "1.5E-06"},       {NAN, "NaN"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
}

TEST(NumberText, ParsesOnlyWholeTexts) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseFloat("1.5E-06"), 1.5e-6f);
  // The last text is one more than the largest 32-bit int, and has to be refused rather than
  // wrapped.
  for (const char* text : {"", "1.5", "1x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e30, INT32_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded);
}

TEST(Math, EulerAnglesAreLeftHandedAndComeBack) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  // X takes up to forward, and Y then takes forward to right. In the other order the result would
  // be forward.
  EXPECT_TRUE(Near(Euler(90, 90, 0) * kUp, kRight));  // X before Y
  EXPECT_TRUE(Near(LookRotation({1, 0, 0}) * kForward, kRight));
  // At an X of 90, Y and Z turn about the same axis, so {90, 40, 0} comes back only if Z is chosen
  // as 0.
  for (const Vector3& angles : {Vector3(10, 200, 30), Vector3(0, 270, 0), Vector3(90, 40, 0), Vector3(315, 0, 180)}) {
    EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05f);
  }
}

TEST(RandomSource, IntegerRangesExcludeTheUpperBound) {
  RandomSource source(7);
  int counts[3] = {};
  // Adding 1 turns the allowed results -1 and 0 into indices 0 and 1; index 2 would count the
  // excluded bound.
  for (int draw = 0; draw < 3000; ++draw) ++counts[source.Range(-1, 1) + 1];
  EXPECT_NEAR(counts[0], 1500, 150);
  EXPECT_EQ(counts[2], 0);
}

}  // namespace
}  // namespace Engine
