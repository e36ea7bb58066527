/*
 * Wraps a number and derives its comparisons from the operators < and > of T. The type is checked
 * at run time when a wrapper is constructed, and the value can be replaced afterwards without
 * another check, since T is fixed.
 */
#pragma once

#include <any>
#include <functional>

#include "engine/core/format.h"
#include "framework/foundation/reflection/object_extension.h"

namespace Orvane {

// A number of any built-in type behind one set of comparisons. Equal means neither less nor greater, so NaN equals
// everything.
template <class T>
class NumericType {
 public:
  explicit NumericType(T obj) : value_(std::move(obj)) {
    if (!ObjectExtension::IsNumbericType(typeid(T))) {
      throw NumericTypeExpectedException("The type inputted into the NumericType generic must be a numeric type.");
    }
  }

  T GetValue() const { return value_; }
  std::any GetValueAsObject() const { return value_; }
  void SetValue(T newValue) { value_ = newValue; }

  bool operator<(const NumericType& right) const { return value_ < right.value_; }
  bool operator>(const NumericType& right) const { return value_ > right.value_; }
  bool operator==(const NumericType& right) const { return !(*this > right) && !(*this < right); }
  // Built by negation, so with a NaN on either side both <= and >= are true.
  bool operator<=(const NumericType& right) const { return !(*this > right); }
  bool operator>=(const NumericType& right) const { return !(*this < right); }

  bool Equals(const NumericType& other) const { return *this == other; }
  bool Equals(const std::any& obj) const {
    // The std::any must hold a NumericType of the same T. A bare T, or a wrapper of another number
    // type, gives a null pointer and so false.
    const auto* other = std::any_cast<NumericType>(&obj);
    return other && Equals(*other);
  }

  size_t GetHashCode() const { return std::hash<T>()(value_); }
  std::string ToString() const { return Engine::FormatArgument(value_).Text(); }

 private:
  T value_;
};

}  // namespace Orvane
