/*
 * Builds text in a UTF-16 buffer and converts it to UTF-8 only when asked. The result is cached,
 * so code that changes the buffer must clear isGenerated_, or ToString would return stale text.
 * Appends go through AppendText, which makes room before it copies.
 */
#include "framework/foundation/text/fast_string.h"

#include <algorithm>
#include <cmath>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "framework/foundation/text/utf16.h"

namespace Orvane {
namespace {

constexpr size_t kRoomForInt = 16;
constexpr size_t kRoomForFloat = 32;

// `magnitude` is finite and above zero.
std::string PositionalText(double magnitude) {
  size_t decimals = 0;
  // Scales up to seven whole digits, so that rounding drops the noise of a widened float: 0.1f
  // becomes 1000000 with 7 decimals, is stripped to "1" with 1 decimal, padded to "01" and ends as
  // "0.1".
  for (; magnitude < 1'000'000; ++decimals) magnitude *= 10;
  std::string digits = Engine::NumberText(std::nearbyint(magnitude), "F0");
  for (; decimals > 0 && digits.ends_with('0'); --decimals) digits.pop_back();
  if (decimals == 0) return digits;
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  return digits.insert(digits.size() - decimals, ".");
}

}  // namespace

const std::string& FastString::ToString() const {
  if (!std::exchange(isGenerated_, true)) generatedString_ = ToUtf8({buffer_.data(), bufferPos_});
  return generatedString_;
}

void FastString::Clear() {
  bufferPos_ = 0;
  isGenerated_ = false;
}

FastString& FastString::Append(int value) {
  Reserve(kRoomForInt);
  return AppendText(std::to_string(value));
}

FastString& FastString::Append(float valueF) {
  Reserve(kRoomForFloat);
  // Zero must not reach PositionalText, whose scaling loop would never end.
  if (valueF == 0 || !std::isfinite(valueF)) return AppendText(Engine::NumberText(valueF));
  return AppendText(valueF < 0 ? "-" : "").AppendText(PositionalText(std::abs(valueF)));
}

FastString& FastString::Replace(std::string_view oldStr, std::string_view newStr) {
  Set(Engine::ReplaceAll(ToString(), oldStr, newStr));
  return *this;
}

FastString& FastString::AppendText(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  Reserve(units.size());
  // The address is taken after Reserve, since growing may move the buffer.
  std::ranges::copy(units, buffer_.data() + bufferPos_);
  bufferPos_ += units.size();
  isGenerated_ = false;
  return *this;
}

void FastString::Reserve(size_t count) {
  const size_t capacity = buffer_.size();
  // Grows to at least double, or by the whole request if that is larger: a capacity of 16 that
  // needs 40 more becomes 56.
  if (bufferPos_ + count > capacity) buffer_.resize(capacity + std::max(count, capacity));
}

}  // namespace Orvane
