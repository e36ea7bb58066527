/*
 * Implements decimal arithmetic on an integer base and a power of ten. Every constructor that
 * takes a value ends in Simplify, which strips trailing zeros, and equality and hashing rely on
 * that single form. Addition and division first scale a base up through TimesPowerOfTen, where
 * ZeroCount limits the size; subtraction and ordering go through addition and share that limit.
 */
#include "framework/foundation/numbers/big_number.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/number_text.h"

namespace Orvane {
namespace {

// A dozen characters of text can ask for gigabytes of zeros, and GMP ends the process when memory runs out.
size_t ZeroCount(const BigInteger& count) {
  if (count > 10'000'000) throw std::length_error("The number is too long to be written out.");
  return count.get_ui();
}

BigInteger TimesPowerOfTen(const BigInteger& value, const BigInteger& exponent) {
  // Zero is returned first, so that even a huge exponent does not throw.
  return value == 0 ? value : BigInteger(value * BigPower(10, ZeroCount(exponent)));
}

BigNumber Parse(std::string_view text) {
  const size_t mark = text.find_first_of("eE");
  const std::optional<int> exponent = mark == text.npos ? 0 : Engine::ParseInt(text.substr(mark + 1));
  const bool isNegative = text.starts_with('-');
  std::string digits(text.substr(0, mark).substr(isNegative ? 1 : 0));
  const size_t point = digits.find('.');
  // Erasing the point leaves the digits, and those after it lower the exponent: "-1.5e-3" gives
  // base -15 and exponent -3 - 1 = -4. A second point stays in and fails the check below.
  const size_t decimals = point == text.npos ? 0 : digits.erase(point, 1).size() - point;
  if (text.empty() || text.find(' ') != text.npos || !exponent || digits.find_first_not_of("0123456789") != text.npos) {
    throw std::invalid_argument("Not Valid String for BigInteger Class");
  }
  // The added zero means there is always a digit to parse, even for ".", so the optional holds a
  // value.
  return {*ParseBigInteger((isNegative ? "-0" : "0") + digits), BigInteger(*exponent) - decimals};
}

}  // namespace

BigNumber::BigNumber(BigInteger numBase, BigInteger numExp, bool isUndefinded)
    : numBase_(std::move(numBase)), numExp_(std::move(numExp)), isUndefinded_(isUndefinded) {
  Simplify();
}

BigNumber::BigNumber(std::string_view number) : BigNumber(Parse(number)) {}

BigNumber BigNumber::FromDouble(double value, bool useDoubleToString) {
  if (!std::isfinite(value)) return Undefined();
  if (useDoubleToString) return BigNumber(Engine::NumberText(value));
  constexpr int kMantissaBits = std::numeric_limits<double>::digits;
  int twos = 0;
  // Scaling the fraction by 2 to the 53rd makes it a whole number without loss; `twos` is lowered
  // to match.
  const BigInteger mantissa(std::ldexp(std::frexp(value, &twos), kMantissaBits));
  twos -= kMantissaBits;
  if (twos >= 0) return {mantissa * BigPower(2, twos), 0};
  return {mantissa * BigPower(5, -twos), twos};  // a half is five tenths
}

std::string BigNumber::ToString() const {
  if (isUndefinded_) return "undefined";
  std::string text = BigInteger(abs(numBase_)).get_str();
  // How many digits stand before the point. Base 25 with exponent -1 has one, giving "2.5"; base 5
  // with exponent -3 has -2, so two zeros follow the point in ".005".
  const BigInteger wholeDigits = numExp_ + text.size();
  if (numExp_ >= 0) {
    text.append(ZeroCount(numExp_), '0');
  } else if (wholeDigits >= 0) {
    text.insert(wholeDigits.get_ui(), ".");
  } else {
    text.insert(0, '.' + std::string(ZeroCount(-wholeDigits), '0'));
  }
  return numBase_ < 0 ? '-' + text : text;
}

BigNumber BigNumber::operator+(const BigNumber& other) const {
  if (!IsComparableTo(other)) return Undefined();
  // Both bases are brought to the smaller exponent, which keeps the sum exact: 12e2 + 5e-1 becomes
  // 12000 + 5, or 12005e-1.
  const BigInteger& least = std::min(numExp_, other.numExp_);
  return {TimesPowerOfTen(numBase_, numExp_ - least) + TimesPowerOfTen(other.numBase_, other.numExp_ - least), least};
}

BigNumber BigNumber::operator-(const BigNumber& other) const {
  return *this + BigNumber(-other.numBase_, other.numExp_, other.isUndefinded_);
}

BigNumber BigNumber::operator*(const BigNumber& other) const {
  if (!IsComparableTo(other)) return Undefined();
  return {numBase_ * other.numBase_, numExp_ + other.numExp_};
}

BigNumber BigNumber::operator/(const BigNumber& other) const {
  if (!IsComparableTo(other) || other.numBase_ == 0) return Undefined();
  const int shortfall = DigitCount(other.numBase_) - DigitCount(numBase_);
  // Such a quotient would begin with a zero, which does not count as one of its digits.
  const bool startsSmaller = shortfall >= 0 && abs(TimesPowerOfTen(numBase_, shortfall)) < abs(other.numBase_);
  // Extra zeros on the dividend become digits of the quotient. For 1 / 3 the shortfall is 0 and
  // the quotient starts smaller, so 21 zeros give 21 threes with exponent -21. A dividend that is
  // already long enough gets none.
  const int steps = std::max(DIGITS_RESOLUTION + shortfall, 0) + (startsSmaller ? 1 : 0);
  return {TimesPowerOfTen(numBase_, steps) / other.numBase_, numExp_ - steps - other.numExp_};
}

bool BigNumber::operator==(const BigNumber& other) const {
  return IsComparableTo(other) && numExp_ == other.numExp_ && numBase_ == other.numBase_;
}

std::partial_ordering BigNumber::operator<=>(const BigNumber& other) const {
  if (!IsComparableTo(other)) return std::partial_ordering::unordered;
  return sgn((*this - other).numBase_) <=> 0;
}

size_t BigNumber::GetHashCode() const {
  const std::hash<std::string> hash;
  return hash(numBase_.get_str(16)) + hash(numExp_.get_str(16)) + (isUndefinded_ ? 1 : 0);
}

void BigNumber::Simplify() {
  if (isUndefinded_) return;
  if (numBase_ == 0) {
    numExp_ = 0;
  } else {
    // mpz_remove divides out every factor of ten and returns how many there were, so 1200 becomes
    // 12 with exponent 2. Zero is handled above, with one fixed exponent so that all zeros are
    // equal.
    numExp_ += mpz_remove(numBase_.get_mpz_t(), numBase_.get_mpz_t(), BigInteger(10).get_mpz_t());
  }
}

}  // namespace Orvane
