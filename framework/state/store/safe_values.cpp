/*
 * Holds game values under a random mask that is drawn anew by each numeric or bool Reset. The
 * constructors load the entry, or the given value without one, and pass it to Reset, which also
 * writes it back to the store. SafeFloat counts in whole units of its precision and SafeDouble in
 * thousandths, so what they read back is rounded.
 */
#include "framework/state/store/safe_values.h"

#include <cmath>
#include <numeric>

#include "engine/core/math.h"
#include "engine/core/number_text.h"

namespace Orvane {

SafeInt::SafeInt(int value, std::string key, SafeData::SyncMode syncMode) : SafeValue(std::move(key), syncMode) {
  Reset(Load(value));
}

int SafeInt::Reset(int n) {
  rnd_ = DrawMask();
  fake_ = n + rnd_;
  return Store(n);
}

int SafeInt::Incr(int amount) { return Reset(static_cast<int>(fake_ - rnd_ + amount)); }

SafeBool::SafeBool(bool value, std::string key, SafeData::SyncMode syncMode) : SafeValue(std::move(key), syncMode) {
  Reset(Load(value));
}

bool SafeBool::Reset(bool isTrue) {
  rnd_ = DrawMask();
  // `fake_` equals the mask exactly when the value is true, because a mask is positive.
  fake_ = isTrue ? rnd_ : -1;
  return Store(isTrue);
}

SafeFloat::SafeFloat(float value, std::string key, SafeData::SyncMode syncMode) : SafeValue(std::move(key), syncMode) {
  Reset(Load(value));
}

float SafeFloat::Get() const { return static_cast<float>(static_cast<int>(fake_ - rnd_) / double(precision_)); }

float SafeFloat::Reset(float n) {
  queue_ = {ToUnits(n)};
  queueIndex_ = 0;
  rnd_ = DrawMask();
  fake_ = Calc() + rnd_;
  return Store(n);
}

// Adds a slot instead of changing the sum. At precision 100, Reset(1.5) queues 150 and Incr(0.25)
// queues 25, so Calc gives 175 and Get 1.75.
float SafeFloat::Incr(float n) {
  if (queueIndex_ + 1 == queue_.size()) {
    // When the slots are full, their sum moves into the first. Calc reads up to `queueIndex_`, so
    // it has to run before the index goes back to 0.
    queue_[0] = Calc();
    queueIndex_ = 0;
    rnd_ = DrawMask();
  }
  queue_[++queueIndex_] = ToUnits(n);
  fake_ = Calc() + rnd_;
  return Store(Get());
}

void SafeFloat::SetPrecision(int precision) {
  // Read under the old precision: 150 units are 1.5 at 100, but would be 15 at 10.
  const float value = Get();
  precision_ = precision;
  Reset(value);
}

int SafeFloat::Calc() const {
  // Unsigned units wrap instead of overflowing, and the cast back gives negative sums their sign:
  // 150 and -25 make 125.
  return static_cast<int>(std::accumulate(queue_.begin(), queue_.begin() + queueIndex_ + 1, 0u));
}

uint32_t SafeFloat::ToUnits(float n) const { return Engine::RoundToInt(static_cast<float>(precision_) * n); }

SafeDouble::SafeDouble(double value, std::string key, SafeData::SyncMode syncMode)
    : SafeValue(std::move(key), syncMode) {
  Reset(Load(value));
}

// One division, so that the result is the double nearest to the three-decimal value.
double SafeDouble::Get() const { return ((fake_ - rnd_) * 1000 + p_) / 1000; }

double SafeDouble::Reset(double n) {
  // 12.3456 is rounded to 12.346 and split into 12, which gets the mask, and 346 in `p_`. For a
  // negative number both parts are negative.
  const double rounded = Engine::ParseDouble(Engine::NumberText(n, "0.000")).value_or(n);
  const double whole = std::trunc(rounded);
  rnd_ = DrawMask();
  fake_ = whole + rnd_;
  p_ = Engine::RoundToInt((rounded - whole) * 1000);
  return Store(n);
}

double SafeDouble::Incr(double n) {
  Reset(Get() + n);
  // Reset returns its argument unrounded, so the rounded value comes from Get.
  return Get();
}

SafeString::SafeString(std::string value, std::string key, SafeData::SyncMode syncMode)
    : SafeValue(std::move(key), syncMode) {
  Reset(Load(value));
}

std::string SafeString::Reset(std::string n) {
  // Only a string without an entry is kept in memory here. The copy must come before the move
  // below empties `n`.
  if (syncMode == SafeData::SyncMode::None) tmp_ = n;
  return Store(std::move(n));
}

}  // namespace Orvane
