#pragma once

#include <gmp.h>

template <class T, class U>
class __gmp_expr;

namespace Orvane {

// Declared only, for headers: big_integer.h is slow to compile.
using BigInteger = __gmp_expr<mpz_t, mpz_t>;

}  // namespace Orvane
