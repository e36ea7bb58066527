#pragma once

#include <any>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/format.h"

namespace Orvane {

// A text that is rebuilt often, in a buffer of UTF-16 units that is kept. It is turned into a string only when it
// has changed.
class FastString {
 public:
  explicit FastString(size_t initialCapacity = 32) : buffer_(initialCapacity) {}

  bool IsEmpty() const { return bufferPos_ == 0; }
  size_t charsCapacity() const { return buffer_.size(); }
  const std::string& ToString() const;

  // Whether the value differs from the last one given, and so whether the text needs rebuilding. Ints are
  // remembered apart from all other values.
  bool IsModified(int newControlValue) { return std::exchange(valueControlInt_, newControlValue) != newControlValue; }
  bool IsModified(const char* newControlValue) { return IsModified(std::string(newControlValue)); }
  template <class T>
  bool IsModified(const T& newControlValue) {
    const T* last = std::any_cast<T>(&valueControl_);
    if (last && *last == newControlValue) return false;
    valueControl_ = newControlValue;
    return true;
  }

  void Clear();

  // Replaces the text by those of the values.
  template <class... Values>
  void Set(const Values&... values) {
    Clear();
    (Append(values), ...);
  }
  template <class Value>
  void Set(const std::vector<Value>& values) {
    Clear();
    for (const Value& value : values) Append(value);
  }

  template <class Value>
  FastString& Append(const Value& value) {
    return AppendText(Engine::FormatArgument(value).Text());
  }
  FastString& Append(int value);
  // Seven significant digits, and never an exponent.
  FastString& Append(float valueF);

  // An empty `oldStr` replaces nothing.
  FastString& Replace(std::string_view oldStr, std::string_view newStr);

 private:
  FastString& AppendText(std::string_view text);
  void Reserve(size_t count);

  std::vector<char16_t> buffer_;
  size_t bufferPos_ = 0;
  mutable std::string generatedString_;
  mutable bool isGenerated_ = false;
  std::any valueControl_;
  int valueControlInt_ = std::numeric_limits<int>::min();
};

}  // namespace Orvane
