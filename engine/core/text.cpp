/*
 * String helpers in which Split, Trim and LastPathPart return views into the caller's text, so
 * that text must outlive the result.
 */
#include "engine/core/text.h"

namespace Engine {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& letter : shifted) {
    // 'C' is 2 past 'A' and so becomes 'a' + 2, which is 'c'.
    if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
  }
  return shifted;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  // An empty separator is not searched for, so the text comes back whole; "a,,b" split at ","
  // gives "a", "" and "b".
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  parts.push_back(text);
  return parts;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  // Text of blanks alone gives an empty view at its end.
  return first == text.npos ? text.substr(text.size()) : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  const std::vector<std::string_view> parts = Split(text, from);
  std::string result(parts[0]);
  for (size_t i = 1; i < parts.size(); ++i) result.append(to).append(parts[i]);
  return result;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

// Without a "/" rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
std::string_view LastPathPart(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace Engine
