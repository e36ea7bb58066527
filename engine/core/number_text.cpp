/*
 * Turns numbers into text and back. A number first becomes a Decimal, a row of digits with a
 * position for the point, so that reals and whole numbers share one rounding and one writer. A
 * Layout, read from the pattern, says how many digits to show, and Write rounds to it before it
 * emits anything. Hexadecimal, NaN and infinity bypass that path.
 */
#include "engine/core/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// The value 0.digits x 10^point.
struct Decimal {
  static Decimal Of(double value, int precision) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), precision - 1);  // d.ddde+xx
    const size_t mark = text.find('e');
    // 1234.5 at 7 digits prints as 1.234500e+03, which gives the digits 1234500 and point 4.
    // WriteReal has already dealt with NaN and infinity, which have no exponent to find.
    return {value < 0, text[0] + text.substr(2, mark - 2), *ParseInt(text.substr(mark + 1)) + 1};
  }

  static Decimal Of(bool negative, uint64_t magnitude) {
    const std::string digits = std::to_string(magnitude);
    return {negative, digits, static_cast<int>(digits.size())};
  }

  // Places outside the stored digits read as 0, which lets Round drop digits and Write ask for any
  // place.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  // Nines that carry are removed and read back as zeros. If none are left, the carry becomes a new
  // leading 1: 9.96 to one decimal keeps 99, then turns into 1 with point 2, which is 10.
  void Round(int decimals) {
    const int kept = point + decimals;
    const bool up = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0), '0');
    if (!up) return;
    while (digits.ends_with('9')) digits.pop_back();
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }

  bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }

  bool negative;
  std::string digits;
  int point;
};

struct Layout {
  int wholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

// The pattern must not be empty, or substr would throw. "F3" gives 3, "F" the fallback and "F200"
// 99.
int DigitCountOf(std::string_view pattern, int fallback) {
  return std::clamp(ParseInt(pattern.substr(1)).value_or(fallback), 0, 99);
}

Layout LayoutOf(std::string_view pattern) {
  const int decimals = DigitCountOf(pattern, 2);
  switch (pattern[0]) {
    case 'D': return {.wholeDigits = DigitCountOf(pattern, 1)};
    case 'F': return {1, decimals, decimals, false};
    case 'N': return {1, decimals, decimals, true};
  }
  // "#,##0.##" splits into "#,##0" and ".##": at least one whole digit, grouped, with none to two
  // decimals. Without a "." the fraction is empty.
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  const std::string_view fraction = pattern.substr(whole.size());
  const auto count = [](std::string_view text, char mark) { return static_cast<int>(std::ranges::count(text, mark)); };
  return {count(whole, '0'), count(fraction, '0'), count(fraction, '0') + count(fraction, '#'), count(whole, ',') > 0};
}

std::string Write(Decimal number, const Layout& layout) {
  number.Round(layout.mostDecimals);
  // Tested after rounding, so -0.001 under "0.00" comes out as "0.00" with no sign.
  std::string text = number.negative && !number.isZero() ? "-" : "";
  for (int place = std::max(number.isZero() ? 0 : number.point, layout.wholeDigits); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    // `place` counts the whole digits still to write, this one included: 1234 gets its comma after
    // the 1, at place 4.
    if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
  }
  int decimals = layout.mostDecimals;
  while (decimals > layout.leastDecimals && number.DigitAt(number.point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
  return text;
}

std::string WriteReal(double value, int precision, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const Decimal number = Decimal::Of(value, precision);
  if (!pattern.empty()) return Write(number, LayoutOf(pattern));

  const int exponent = number.point - 1;
  // Keeps exactly the digits that Decimal holds, so nothing is rounded twice; Write then drops the
  // trailing zeros.
  if (exponent >= -5 && exponent < precision) return Write(number, {.mostDecimals = precision - number.point});
  // With the point set to 1, one digit stands before the mark: 15000000 as a float gives "1.5",
  // then "E+07".
  return Write({number.negative, number.digits, 1}, {.mostDecimals = precision}) + fmt::format("E{:+03}", exponent);
}

std::string WriteWhole(bool negative, uint64_t bits, std::string_view pattern) {
  // Hexadecimal shows the raw 64 bits, so -1 under "X" gives sixteen F's and no minus sign.
  if (pattern.starts_with('X')) return fmt::format("{:0{}X}", bits, DigitCountOf(pattern, 1));
  if (pattern.starts_with('x')) return fmt::format("{:0{}x}", bits, DigitCountOf(pattern, 1));
  // Negating as unsigned also works for the lowest int64_t, whose magnitude does not fit in an
  // int64_t.
  return Write(Decimal::Of(negative, negative ? 0 - bits : bits), pattern.empty() ? Layout() : LayoutOf(pattern));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading "+". "+-5" keeps its plus and so fails, rather than passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string NumberText(float value) { return NumberText(value, {}); }
std::string NumberText(double value) { return NumberText(value, {}); }
std::string NumberText(int64_t value, std::string_view pattern) { return WriteWhole(value < 0, value, pattern); }
std::string NumberText(uint64_t value, std::string_view pattern) { return WriteWhole(false, value, pattern); }
// The seven digits hide what widening to double exposes: 0.1f prints as 0.1, not
// 0.100000001490116.
std::string NumberText(float value, std::string_view pattern) { return WriteReal(value, kFloatDigits, pattern); }
std::string NumberText(double value, std::string_view pattern) { return WriteReal(value, kDoubleDigits, pattern); }

std::optional<int32_t> ParseInt(std::string_view text) { return Parse<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace Engine
