/*
 * Fires only on a difference, and HoldsAs needs the same type on both sides, so replacing int 1
 * with int64_t 1 is announced.
 */
#include "framework/state/binding/property_data.h"

#include "framework/foundation/numbers/big_integer.h"

namespace Orvane {

void PropertyData<>::SetValue(std::any value) {
  if (Holds(value)) return;
  // Stored before firing, so a handler that reads Value() sees the new value.
  const std::any oldValue = std::exchange(value_, value);
  onValueChanged_.Fire(value, oldValue);
}

bool PropertyData<>::Holds(const std::any& value) const {
  if (!value_.has_value()) return !value.has_value();
  return HoldsAs<int>(value) || HoldsAs<bool>(value) || HoldsAs<float>(value) || HoldsAs<double>(value) ||
         HoldsAs<int64_t>(value) || HoldsAs<std::string>(value) || HoldsAs<BigInteger>(value);
}

}  // namespace Orvane
