/*
 * Converts a value held in a std::any to a type known only at run time. Converted picks the route
 * by the target type: ToText, ToWhole, ToBool or, through VisitNumberType, ToNumber. The helpers
 * look for held text first and give an empty optional when nothing fits, which Boxed turns into an
 * empty any. TryConvertValue and ConvertValue differ in what they make of that empty result.
 */
#include "framework/foundation/reflection/reflection_util.h"

#include <cmath>
#include <limits>

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "framework/foundation/numbers/big_integer.h"
#include "framework/foundation/numbers/numeric_extension.h"
#include "framework/foundation/reflection/number_types.h"

namespace Orvane::ReflectionUtil {

using namespace Engine;

const std::type_info& BIG_INTEGER_TYPE = typeid(BigInteger);
const std::type_info& STRING_TYPE = typeid(std::string);

namespace {

// The view points into `value` or into the characters it refers to, so it must not outlive them. A
// char counts as text of one letter: '7' converts to 7, not to its character code.
std::optional<std::string_view> HeldText(const std::any& value) {
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* text = std::any_cast<std::string_view>(&value)) return *text;
  if (const auto* text = std::any_cast<const char*>(&value); text && *text) return *text;
  if (const auto* letter = std::any_cast<char>(&value)) return std::string_view(letter, 1);
  return std::nullopt;
}

std::optional<std::string> ToText(const std::any& value) {
  if (const auto text = HeldText(value)) return std::string(*text);
  if (const auto* flag = std::any_cast<bool>(&value)) return FormatArgument(*flag).Text();
  if (const auto* big = std::any_cast<BigInteger>(&value)) return NumericExtension::FormatNumber(*big);
  std::optional<std::string> text;
  // `text` stays empty when the type is not a built-in number.
  VisitNumberType(value.type(), [&]<class Number>(Number) { text = Format("{0}", std::any_cast<Number>(value)); });
  return text;
}

std::optional<double> ToReal(const std::any& value) {
  if (const auto text = HeldText(value)) return ParseDouble(*text);
  if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
  if (const auto* big = std::any_cast<BigInteger>(&value)) return NumericExtension::DivideAndReturnDouble(*big, 1);
  std::optional<double> real;
  VisitNumberType(value.type(), [&]<class Number>(Number) { real = std::any_cast<Number>(value); });
  return real;
}

std::optional<BigInteger> ToWhole(const std::any& value) {
  if (const auto text = HeldText(value)) return ParseBigInteger(*text);
  if (const auto* big = std::any_cast<BigInteger>(&value)) return *big;
  // Bool and the built-in numbers go through double, which holds integers up to 2^53 exactly.
  const std::optional<double> real = ToReal(value);
  if (!real || !std::isfinite(*real)) return std::nullopt;
  // From 2^53 on a double may have lost digits of a 64-bit integer, which its text still has.
  if (const auto exact = std::abs(*real) >= 0x1p53 ? ParseBigInteger(*ToText(value)) : std::nullopt) return exact;
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. A
  // large value whose text does not parse as an integer ends up here too.
  return BigInteger(std::nearbyint(*real));
}

// Text must be "true" or "false", in any case and with spaces around it allowed. The text "1"
// therefore does not convert, though the number 1 does.
std::optional<bool> ToBool(const std::any& value) {
  if (const auto text = HeldText(value)) {
    const std::string word = ToLower(Trim(*text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
  }
  const std::optional<double> real = ToReal(value);
  return real ? std::optional(*real != 0) : std::nullopt;
}

template <class Number>
std::any ToNumber(const std::any& value) {
  if constexpr (std::is_floating_point_v<Number>) {
    const std::optional<double> real = ToReal(value);
    return real ? static_cast<Number>(*real) : std::any();
  } else {
    using Limits = std::numeric_limits<Number>;
    const std::optional<BigInteger> whole = ToWhole(value);
    // The range is checked before the cast, so that 300 fails for an unsigned char instead of
    // wrapping to 44, and -1 fails for the unsigned types.
    if (!whole || *whole < int64_t{Limits::min()} || *whole > uint64_t{Limits::max()}) return {};
    return Limits::is_signed ? static_cast<Number>(whole->get_si()) : static_cast<Number>(whole->get_ui());
  }
}

// Without this step, std::any would hold the optional itself and never look empty.
template <class T>
std::any Boxed(std::optional<T> value) {
  return value ? std::any(std::move(*value)) : std::any();
}

// Empty when the value does not convert.
std::any Converted(const std::any& value, const std::type_info& type) {
  // A value that already has the right type passes unchanged, even if no conversion below knows
  // that type.
  if (value.type() == type) return value;
  if (type == typeid(std::string)) return Boxed(ToText(value));
  if (type == typeid(BigInteger)) return Boxed(ToWhole(value));
  if (type == typeid(bool)) return Boxed(ToBool(value));
  std::any number;
  VisitNumberType(type, [&]<class Number>(Number) { number = ToNumber<Number>(value); });
  return number;
}

}  // namespace

bool TryConvertValue(const std::any& rawValue, const std::type_info& type, std::any& convertedValue) {
  // An empty any marks failure, so an empty `rawValue` counts as a failure as well.
  convertedValue = Converted(rawValue, type);
  return convertedValue.has_value();
}

std::any ConvertValue(const std::type_info& type, const std::any& rawValue) {
  // An absent string stays absent. Other types convert from the int 0, which gives false for bool
  // and still nothing for an unknown type.
  if (!rawValue.has_value()) return type == typeid(std::string) ? std::any() : Converted(0, type);
  std::any converted;
  // With the raw value handed back, the Cast in GetValue throws a message that shows it.
  return TryConvertValue(rawValue, type, converted) ? converted : rawValue;
}

std::string TextOf(const std::any& value) {
  if (!value.has_value()) return {};
  // This comes before ToText, which would give the shortened display text instead of all the
  // digits.
  if (const auto* big = std::any_cast<BigInteger>(&value)) return big->get_str();
  const std::optional<std::string> text = ToText(value);
  return text ? *text : TypeName(value.type());
}

void ThrowInvalidCast(const std::any& value, const std::type_info& type) {
  throw InvalidCastException(Format("Can't cast value '{0}' to type '{1}'", TextOf(value), TypeName(type)));
}

}  // namespace Orvane::ReflectionUtil
