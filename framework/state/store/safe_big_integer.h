/*
 * Keeps an unbounded integer in memory only as its sum with a random mask: 5 under the mask 1200
 * is held as 1205, and Get subtracts again. Each Reset draws a new mask and passes the plain value
 * to the store.
 */
#pragma once

#include "framework/foundation/numbers/big_integer.h"
#include "framework/state/store/safe_data.h"

namespace Orvane {

// As SafeInt, without a bound.
class SafeBigInteger : SafeValue {
 public:
  explicit SafeBigInteger(const BigInteger& value = 0, std::string key = {},
                          SafeData::SyncMode syncMode = SafeData::SyncMode::None)
      : SafeValue(std::move(key), syncMode) {
    // Reset writes the loaded value back, so with a sync mode other than None construction also
    // creates a missing entry.
    Reset(Load(value));
  }
  SafeBigInteger(std::string key, SafeData::SyncMode syncMode) : SafeBigInteger(0, std::move(key), syncMode) {}

  BigInteger Get() const { return fake_ - rnd_; }
  BigInteger Incr(const BigInteger& amount) { return Reset(Get() + amount); }
  BigInteger Reset(const BigInteger& n) {
    rnd_ = DrawMask();
    fake_ = n + rnd_;
    return Store(n);
  }

 private:
  int rnd_ = 0;
  BigInteger fake_;
};

}  // namespace Orvane
