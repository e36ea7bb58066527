/*
 * Checks how an enum-keyed container indexes its slots and how wrapped numbers of one type
 * compare.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/state/containers/enum_wrapper.h"
#include "framework/state/containers/numeric_type.h"

namespace Orvane {
namespace {

enum class Gapped { First, Last = 5 };

TEST(EnumWrapper, HasOneSlotForEachMember) {
  EnumWrapper<Gapped, bool> flags;
  flags[Gapped::Last] = true;
  EXPECT_FALSE(flags[Gapped::First]);
  EXPECT_TRUE(flags[Gapped::Last]);
  // The value 1 lies between First (0) and Last (5), so a mere range check would let it through.
  EXPECT_THROW(flags[Gapped{1}], std::out_of_range);
}

TEST(NumericType, ComparesAsItsOwnTypeAndRefusesOthers) {
  EXPECT_TRUE(NumericType(1u) < NumericType(~0u));
  // Plain float comparison would give false for NaN.
  EXPECT_TRUE(NumericType(NAN) == NumericType(1.f));
  EXPECT_FALSE(NumericType(3).Equals(std::any(3)));
  EXPECT_THROW(NumericType<std::string>("3"), NumericTypeExpectedException);
}

}  // namespace
}  // namespace Orvane
