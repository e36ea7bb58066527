#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace Orvane {

// Builds a text in a chain: `std::string label = StringOp::i() + "x" + count;`. Lengths and positions count UTF-16
// units.
class StringOp {
 public:
  static StringOp Create(size_t capacity) { return StringOp(capacity); }
  static StringOp small() { return Create(64); }
  static StringOp medium() { return Create(256); }
  static StringOp large() { return Create(1024); }

  // The shared instance, emptied. It belongs to the first thread that asks; any other gets an error in the log and
  // an instance of its own.
  static StringOp& i();

  std::string ToString() const;
  operator std::string() const { return ToString(); }

  // Appends to this instance.
  StringOp& operator+(const Engine::FormatArgument& value);

  size_t Capacity() const { return builder_.capacity(); }
  size_t Length() const { return builder_.size(); }
  void setCapacity(size_t capacity) { builder_.reserve(capacity); }
  void setLength(size_t length) { builder_.resize(length); }

  // Gives the memory back too.
  void Clear() { std::u16string().swap(builder_); }

  // Throws std::out_of_range unless all of the range lies in the text.
  StringOp& Remove(size_t startIndex, size_t length);
  StringOp& Replace(std::string_view oldValue, std::string_view newValue);
  StringOp& ToLower();
  StringOp& ToUpper();

  // A text of nothing but white space stays as it is.
  StringOp& TrimStart();
  StringOp& TrimEnd();
  StringOp& Trim() { return TrimEnd().TrimStart(); }

 private:
  explicit StringOp(size_t capacity) { builder_.reserve(capacity); }

  std::u16string builder_;
};

}  // namespace Orvane
