/*
 * Formats large integers in short form and adds rounding, range mapping and modular helpers.
 * FormatNumber groups digits below a million; above that it takes the exponent from
 * RoundedExponent, lets DivideAndReturnDouble scale the number, and appends the suffix from
 * GetExponent.
 */
#include "framework/foundation/numbers/numeric_extension.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "framework/foundation/numbers/big_integer.h"

namespace Orvane::NumericExtension {
namespace {

constexpr int kDoubleMaxScale = 308;
constexpr int kLetterCount = 26;

std::string Grouped(const BigInteger& n) {
  std::string text = n.get_str();
  const int firstDigit = n < 0 ? 1 : 0;
  // Stopping above `firstDigit` keeps a comma from following the minus sign: "-123456" becomes
  // "-123,456".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

// Of a positive number in scientific notation, once its mantissa has been rounded to three decimals.
int RoundedExponent(const BigInteger& n) {
  const std::string digits = n.get_str();
  // 999950000 is 9.9995e8, which rounds up to 10.000e8, so its exponent counts as 9 and it prints
  // as "1,000B".
  const bool carries = digits.compare(0, 5, "99995") >= 0;
  return static_cast<int>(digits.size()) - (carries ? 0 : 1);
}

}  // namespace

std::string FormatNumber(int n) { return Engine::NumberText(int64_t{n}, "N0"); }

std::string FormatNumber(const BigInteger& n) {
  // Negative numbers of any size take this way too.
  if (n < 1'000'000) return Grouped(n);
  const int exp = RoundedExponent(n);
  const double mantissa = DivideAndReturnDouble(n, BigPower(10, exp / 3 * 3));
  return Engine::ReplaceAll(Engine::NumberText(mantissa, "N3"), ".", ",") + GetExponent(exp);
}

std::string GetExponent(int exp) {
  constexpr const char* kNamed[] = {"", "K", "M", "B", "T"};
  const int thousands = std::max(exp, 0) / 3;
  // Past "T" come pairs of letters: exponent 15 gives "aa", 93 gives "ba" and 246 gives "cz". From
  // 249 on the suffix is "e249" and so forth.
  const int code = thousands - static_cast<int>(std::size(kNamed));
  if (code < 0) return kNamed[thousands];
  if (code >= 3 * kLetterCount) return 'e' + std::to_string(thousands * 3);
  return {static_cast<char>('a' + code / kLetterCount), static_cast<char>('a' + code % kLetterCount)};
}

// Rounds towards zero: 17 and -17 to 5 give 15 and -15. In 64 bits the lowest int % -1 does not
// overflow.
int RoundTo(int n, int to) { return to == 0 ? 0 : static_cast<int>(n - int64_t{n} % to); }

double DivideAndReturnDouble(const BigInteger& x, const BigInteger& y) {
  if (SafeCastToDouble(x) && SafeCastToDouble(y)) return x.get_d() / y.get_d();
  const double sign = (x < 0) != (y < 0) && x != 0 ? -1 : 1;
  if (y == 0 || !SafeCastToDouble(x / y)) return sign * std::numeric_limits<double>::infinity();
  // The operands may be too large for a double while their quotient is not. Dividing in integers
  // with 308 extra decimals keeps the fraction until the rational is converted.
  const BigInteger scale = BigPower(10, kDoubleMaxScale);
  return sign * mpq_class(abs(x * scale / y), scale).get_d();
}

bool SafeCastToDouble(const BigInteger& value) {
  return mpz_cmpabs_d(value.get_mpz_t(), std::numeric_limits<double>::max()) <= 0;
}

bool SafeEquals(float a, float b, float threshold) { return std::abs(a - b) <= threshold; }

// Does not clamp: 5 from 0..10 lands on 150 in 100..200, and 15 lands on 250.
float MapRange(float n, float min1, float max1, float min2, float max2) {
  return (n - min1) / (max1 - min1) * (max2 - min2) + min2;
}

int MapRange(int n, int min1, int max1, int min2, int max2) {
  // The casts select the float overload; with ints the function would call itself.
  const auto real = [](int value) { return static_cast<float>(value); };
  return Engine::RoundToInt(MapRange(real(n), real(min1), real(max1), real(min2), real(max2)));
}

int BitCount(const BigInteger& value) {
  if (value >= 0) return static_cast<int>(mpz_sizeinbase(value.get_mpz_t(), 2));
  // Negative values count whole bytes of two's complement, with room for the sign bit: -128 takes
  // 8 bits and -129 takes 16.
  return (BitCount(~value) / 8 + 1) * 8;
}

BigInteger ModInverse(const BigInteger& value, const BigInteger& mod) {
  if (mod == 0) throw std::domain_error("Nothing has an inverse modulo zero.");
  BigInteger divisor, inverse;
  mpz_gcdext(divisor.get_mpz_t(), inverse.get_mpz_t(), nullptr, value.get_mpz_t(), mod.get_mpz_t());
  // The coefficient can be negative, and mpz_mod makes it non-negative: for 3 modulo 7, -2 becomes
  // 5, and 3 * 5 = 15 leaves 1.
  mpz_mod(inverse.get_mpz_t(), inverse.get_mpz_t(), mod.get_mpz_t());
  return inverse;
}

}  // namespace Orvane::NumericExtension
