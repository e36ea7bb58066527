/*
 * Checks number display, integer helpers, decimal arithmetic and base-27 codes against exact texts
 * and values. The display cases sit in one helper that runs both in the ordinary locale and under
 * a German one, where text functions that follow the locale would swap commas and points. The
 * arithmetic cases lean on the edges: the smallest int, quotients of numbers too large for a
 * double, and results with no finite value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <locale>
#include <sstream>

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "framework/foundation/math/vector3_extension.h"
#include "framework/foundation/numbers/base27.h"
#include "framework/foundation/numbers/big_number.h"
#include "framework/foundation/numbers/numeric_extension.h"
#include "framework/foundation/reflection/reflection_util.h"
#include "framework/foundation/text/fast_string.h"
#include "framework/foundation/text/string_extension.h"
#include "tests/support/shell.h"
#include "tests/support/temp_folder.h"

namespace Orvane {
namespace {

using namespace NumericExtension;

// The suffix follows a count one step finer than its size: 12,345,678 is 12,345.678 thousands and
// reads 12,346M. At 999,949,999 the count still rounds to 999,950M; one more moves to the next
// suffix as 1,000B. Negative numbers here stay grouped in full.
void ExpectDisplayTexts() {
  const std::pair<BigInteger, const char*> displays[] = {{0, "0"},
                                                         {-100, "-100"},
                                                         {999'999, "999,999"},
                                                         {-5'000'000, "-5,000,000"},
                                                         {1'000'000, "1,000M"},
                                                         {12'345'678, "12,346M"},
                                                         {999'949'999, "999,950M"},
                                                         {999'950'000, "1,000B"},
                                                         {4'200'000'000'000, "4,200T"},
                                                         {BigPower(10, 15), "1,000aa"},
                                                         {BigPower(10, 248), "100,000cz"},
                                                         {BigPower(10, 400) * 3 / 2, "15,000e399"}};
  for (const auto& [number, text] : displays) EXPECT_EQ(FormatNumber(number), text);
  // The magnitude of INT_MIN does not fit an int, so negating it as an int before grouping would
  // overflow.
  EXPECT_EQ(FormatNumber(INT_MIN), "-2,147,483,648");
}

TEST(NumberDisplayTest, GroupsOrAbbreviates) { ExpectDisplayTexts(); }

TEST(NumberDisplayTest, TextsAreTheSameUnderADecimalComma) {
  const TempFolder locales;
  // Building the locale in a temporary folder spares the test from needing one installed; LOCPATH
  // must name that folder before setlocale looks it up.
  Shell("localedef -i de_DE -f ISO-8859-1 " + locales / "de_DE");
  setenv("LOCPATH", locales.path().c_str(), 1);
  ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE"));
  std::locale::global(std::locale("de_DE"));
  // These two checks prove that both C formatting and C++ streams now use the comma; without them
  // the expectations below could pass with no locale in force.
  ASSERT_EQ(std::to_string(1.5), "1,500000");
  ASSERT_EQ((std::ostringstream() << 1234.5).str(), "1.234,5");

  ExpectDisplayTexts();
  EXPECT_EQ(Vector3Extension::ToStringCodeCompact({1.5, 0, 1234.25}), "1.5,,1234.25");
  EXPECT_EQ(Vector3Extension::ToStringCode({1.55, 0, 0.04}, 1), "1.6,0,0");
  EXPECT_EQ(StringExtension::ToVector3("1.5,,2.25"), Engine::Vector3(1.5, 0, 2.25));
  EXPECT_EQ(ReflectionUtil::GetValue<float>("1.5"), 1.5f);
  EXPECT_EQ(ReflectionUtil::GetValue<std::string>(1234.5), "1234.5");
  EXPECT_EQ(FastString().Append(1.5f).ToString(), "1.5");
  EXPECT_EQ(BigNumber::FromDouble(1234.5, true).ToString(), "1234.5");
  // 0.125 is exact in binary, so 0.13 shows a tie rounded away from zero.
  EXPECT_EQ(Engine::Format("{0:0.00}|{1}|{2:N1}", 0.125f, 2.5, 1234.5), "0.13|2.5|1,234.5");
  EXPECT_EQ(Engine::ParseFloat("2.5"), 2.5f);
  // The global locale belongs to the process, so it is put back for tests that run later.
  std::locale::global(std::locale::classic());
}

TEST(NumericExtensionTest, Arithmetic) {
  EXPECT_EQ(RoundTo(-4, 3), -3);
  // INT_MIN divided by -1 overflows an int, yet the value is already a multiple and must come back
  // unchanged.
  EXPECT_EQ(RoundTo(INT_MIN, -1), INT_MIN);
  // 15 lies beyond the source range and maps to 4.5, given as 4, so the input is not clamped.
  EXPECT_EQ(MapRange(15, 0, 10, 0, 3), 4);
  // -3 is 8 modulo 11, and 8 * 7 = 56 = 5 * 11 + 1.
  EXPECT_EQ(ModInverse(-3, 11), 7);
  // Negative values count whole bytes of two's complement: -128 fits in 8 bits, -129 needs 16.
  for (const auto& [value, bits] : {std::pair{0, 1}, {255, 8}, {256, 9}, {-1, 8}, {-128, 8}, {-129, 16}}) {
    EXPECT_EQ(BitCount(value), bits) << value;
  }
  const BigInteger huge = BigPower(10, 400);
  // Each operand alone is beyond a double's range, so converting before dividing would give
  // infinity over infinity.
  EXPECT_DOUBLE_EQ(DivideAndReturnDouble(huge, huge * -8), -0.125);
  EXPECT_EQ(DivideAndReturnDouble(-huge, 2), -INFINITY);
  EXPECT_EQ(DivideAndReturnDouble(huge, 0), INFINITY);
  // The quotient underflows to negative zero, which compares equal to zero; only the sign bit
  // shows the difference.
  EXPECT_TRUE(std::signbit(DivideAndReturnDouble(-1, huge)));
}

TEST(BigNumberTest, ReadsAndWrites) {
  for (const auto& [text, written] :
       {std::pair{"1.5E-3", ".0015"}, {"-0.250", "-.25"}, {"e5", "0"}, {"07e+2", "700"}}) {
    EXPECT_EQ(BigNumber(text).ToString(), written);
  }
  for (const char* text : {"", "1 ", "1e 2", "+1", "--1", "1.2.3", "1e", "1e9999999999"}) {
    EXPECT_THROW(BigNumber{text}, std::invalid_argument) << text;
  }
  // Lining up these two numbers would take about two billion digits, so the sum is refused.
  EXPECT_THROW(BigNumber("1e2000000000") + BigNumber("1"), std::length_error);
  EXPECT_EQ(BigNumber::FromDouble(0.1, false).ToString(), ".1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(BigNumber::FromDouble(-0x1p70, false).ToString(), "-1180591620717411303424");
  // The smallest positive double times 2^1074 is exactly 1 only if no digit was lost in reading
  // it.
  EXPECT_EQ(BigNumber::FromDouble(0x1p-1074, false) * BigNumber(BigPower(2, 1074), 0), BigNumber("1"));
  EXPECT_TRUE(BigNumber::IsToStringCorrect(0.5) && !BigNumber::IsToStringCorrect(0.1));
}

TEST(BigNumberTest, CalculatesAndCompares) {
  const BigNumber one("1"), three("3"), tenth(".1");
  EXPECT_EQ(((tenth + BigNumber("20")) * three - one).ToString(), "59.3");
  // Quotients that do not end keep 21 significant digits: 21 after the point here, 20 after the
  // leading 1 below.
  EXPECT_EQ((one / three).ToString(), '.' + std::string(21, '3'));
  EXPECT_EQ((BigNumber("-4") / three).ToString(), "-1." + std::string(20, '3'));
  EXPECT_EQ((BigNumber("10") / BigNumber("4")).ToString(), "2.5");
  EXPECT_TRUE(tenth < one && one >= BigNumber("1.00") && three > one && one != three);

  const BigNumber undefined = one / BigNumber("0") + one;
  EXPECT_EQ(undefined.ToString(), "undefined");
  // An undefined value makes each of these comparisons false, even != and equality with itself.
  EXPECT_FALSE(undefined == undefined || undefined != one || undefined < one || undefined >= one);
}

TEST(Base27Test, RoundTripsAndRefusesWhatItCannotHold) {
  // A character's position is its digit, so 27 is written as 1 then 0, "a_". The last character
  // takes two bytes in UTF-8 and must still count as one digit.
  const Base27 code("_abcdefghijklmnopqrstuvwxyé");
  EXPECT_EQ(code.Encode(0) + ' ' + code.Encode(26) + ' ' + code.Encode(27), "_ é a_");
  EXPECT_EQ(code.Decode(code.Encode(INT64_MAX)), INT64_MAX);
  // One more digit multiplies the largest value by 27, which must be refused instead of wrapping
  // round.
  EXPECT_THROW(code.Decode(code.Encode(INT64_MAX) + "a"), FormatException);
  EXPECT_THROW(code.Decode("?"), FormatException);
  EXPECT_THROW(code.Encode(-1), std::out_of_range);
}

}  // namespace
}  // namespace Orvane
