#pragma once

#include <string>

#include "framework/foundation/numbers/big_integer_fwd.h"

namespace Orvane::NumericExtension {

// "1,234,567"
std::string FormatNumber(int n);

// The same below a million; from there on three decimals behind a comma, and a suffix: "12,346M", "4,200T", "1,000aa".
std::string FormatNumber(const BigInteger& n);

// The suffix for that power of ten: "", "K", "M", "B", "T", then "aa" to "cz". Beyond those, from 10^249 on, "e249".
std::string GetExponent(int exp);

// Towards zero, to a multiple of `to`; 0 when that is 0.
int RoundTo(int n, int to);

// Works for operands far beyond the range of a double, as long as their quotient is within it.
double DivideAndReturnDouble(const BigInteger& x, const BigInteger& y);
bool SafeCastToDouble(const BigInteger& value);

bool SafeEquals(float a, float b, float threshold);
inline bool Tolerance(float n, float other, float tolerance) { return SafeEquals(n, other, tolerance); }

// Both ends are included.
inline bool Between(int n, int min, int max) { return min <= n && n <= max; }
inline bool Between(float n, float min, float max) { return min <= n && n <= max; }

// Not clamped.
float MapRange(float n, float min1, float max1, float min2, float max2);
int MapRange(int n, int min1, int max1, int min2, int max2);

// The significant bits, and 1 for zero. A negative number counts the whole bytes of its two's complement.
int BitCount(const BigInteger& value);

// In 0..mod - 1. Throws std::domain_error when `mod` is 0; meaningless unless the two are coprime.
BigInteger ModInverse(const BigInteger& value, const BigInteger& mod);

}  // namespace Orvane::NumericExtension
