#pragma once

#include <any>
#include <string>
#include <typeinfo>

#include "framework/foundation/exceptions.h"

// Converts bound values among bool, the integer and floating-point types, BigInteger and std::string. A fraction
// rounds to the nearest integer, halves to the even one; what does not fit or parse does not convert.
namespace Orvane::ReflectionUtil {

extern const std::type_info& BIG_INTEGER_TYPE;
extern const std::type_info& STRING_TYPE;

// A BigInteger asked for as text gives its display text, "1,500M". On failure `convertedValue` is empty.
bool TryConvertValue(const std::any& rawValue, const std::type_info& type, std::any& convertedValue);

// What does not convert comes back as it is. An empty value gives zero for bool and the numbers.
std::any ConvertValue(const std::type_info& type, const std::any& rawValue);

// Empty for an empty value, and the type's name for a value that has no text.
std::string TextOf(const std::any& value);

[[noreturn]] void ThrowInvalidCast(const std::any& value, const std::type_info& type);

// Without conversion. An empty value gives T's default; any other type throws InvalidCastException.
template <class T>
T Cast(const std::any& value) {
  if constexpr (std::is_same_v<T, std::any>) {
    return value;
  } else {
    if (!value.has_value()) return T{};
    if (const T* typed = std::any_cast<T>(&value)) return *typed;
    ThrowInvalidCast(value, typeid(T));
  }
}

// The same, with conversion.
template <class T>
T GetValue(const std::any& rawValue) {
  if (const T* typed = std::any_cast<T>(&rawValue)) return *typed;
  return Cast<T>(ConvertValue(typeid(T), rawValue));
}

}  // namespace Orvane::ReflectionUtil
