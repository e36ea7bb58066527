/*
 * Fills "{index,width:pattern}" items in a format string. FormatList copies plain text and passes
 * each item to FormatItem, which has the chosen argument write itself and then pads it. A faulty
 * item makes the result the whole format, unchanged.
 */
#include "engine/core/format.h"

#include <cstdlib>
#include <optional>

#include "engine/core/number_text.h"

namespace Engine {
namespace {

constexpr int kWidestItem = 1000;

// Removes and returns what follows the first `mark` in `text`.
std::optional<std::string_view> CutAt(std::string_view& text, char mark) {
  const size_t at = text.find(mark);
  if (at == text.npos) return std::nullopt;
  const std::string_view rest = text.substr(at + 1);
  text = text.substr(0, at);
  return rest;
}

std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
  // The pattern is cut off first, so a comma inside it isn't taken for the width: "0,6:F2" splits
  // into 0, 6 and "F2".
  const std::string_view pattern = CutAt(item, ':').value_or("");
  const std::optional<int> width = ParseInt(CutAt(item, ',').value_or("0"));
  const std::optional<int> index = ParseInt(item);
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -kWidestItem || *width > kWidestItem) return std::nullopt;

  std::string text = arguments[*index].Text(pattern);
  if (const auto padding = std::abs(*width) - std::ssize(text); padding > 0) {
    // A positive width pads on the left, a negative one on the right: "3.14" gets two spaces for 6
    // or -6.
    text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
  }
  return text;
}

}  // namespace

std::string FormatArgument::Text(std::string_view numberPattern) const {
  return std::visit(
      [&]<class T>(const T& value) {
        // The pattern applies to numbers alone; other values ignore it.
        if constexpr (std::is_arithmetic_v<T>) {
          return NumberText(value, numberPattern);
        } else {
          return value;
        }
      },
      value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  std::string_view rest = format;
  for (size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
    result += rest.substr(0, brace);
    rest.remove_prefix(brace);
    // Doubled braces stand for one: "{{0}}" gives "{0}".
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      result += rest[0];
      rest.remove_prefix(2);
      continue;
    }
    const size_t end = rest.find('}');
    // An end of 0 means a stray '}', which counts as faulty.
    const auto item = end != 0 && end != rest.npos ? FormatItem(rest.substr(1, end - 1), arguments) : std::nullopt;
    if (!item) return std::string(format);
    // Goes straight to the result, so braces inside an argument's text are not expanded.
    result += *item;
    rest.remove_prefix(end + 1);
  }
  return result.append(rest);
}

}  // namespace Engine
