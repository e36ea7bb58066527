/*
 * Reads vectors, rotations, number lists and colours out of short texts, and cuts strings by
 * character. The one-argument vector and rotation readers try ShortCode first and leave the rest
 * to Cached, which parses a code when its cache does not hold it. Number parts end in RequireFloat
 * or RequireInt, so a bad part throws, whereas ToColor falls back to kClear.
 */
#include "framework/foundation/text/string_extension.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "framework/foundation/collections/lru_cache.h"
#include "framework/foundation/text/parse.h"

namespace Orvane::StringExtension {

using namespace Engine;

namespace {

// The mark is what lets standard hashed containers accept a string_view for a std::string key,
// without building a string for the lookup. Both types hash alike for equal text.
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

// Track files repeat a few codes thousands of times.
template <class Value>
Value Cached(std::string_view code, Value (*parse)(std::string_view)) {
  // There is one cache for each Value type, not for each parser: two parsers with the same result
  // type would share entries. A parser that throws leaves nothing behind, because it runs before
  // Add.
  static LRUCache<std::string, Value, TextHash> lookup(100);
  return lookup.Has(code) ? lookup.Get(code) : lookup.Add(std::string(code), parse(code));
}

std::optional<Vector3> ShortCode(std::string_view code) {
  if (code.empty()) return Vector3();
  // Anything but a single digit from 0 to 3 is left to the full parser. "3" gives (0, 270, 0).
  if (code.size() > 1 || code[0] < '0' || code[0] > '3') return std::nullopt;
  return Vector3(0, (code[0] - '0') * 90, 0);
}

// Parts past the third are ignored, and missing or empty ones keep the component: "5,,7" over (1,
// 2, 3) gives (5, 2, 7).
Vector3 Overlay(const std::vector<std::string_view>& parts, Vector3 vector) {
  for (int axis = 0; axis < 3 && axis < std::ssize(parts); ++axis) {
    if (!parts[axis].empty()) vector[axis] = RequireFloat(parts[axis]);
  }
  return vector;
}

Vector3 ParseVector(std::string_view code) {
  const std::vector<std::string_view> parts = Split(code, ",");
  if (parts.size() < 3) throw FormatException(Format("\"{0}\" is not a vector code.", code));
  return Overlay(parts, {});
}

Quaternion ParseRotation(std::string_view code) { return Euler(ParseVector(code)); }

// In UTF-8 each byte after a character's first has the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "00FFFF"},      {"black", "000000"},   {"blue", "0000FF"},    {"brown", "A52A2A"},  {"cyan", "00FFFF"},
    {"darkblue", "00008B"},  {"fuchsia", "FF00FF"}, {"gray", "808080"},    {"green", "008000"},  {"grey", "808080"},
    {"lightblue", "ADD8E6"}, {"lime", "00FF00"},    {"magenta", "FF00FF"}, {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"},     {"orange", "FFA500"},  {"purple", "800080"},  {"red", "FF0000"},    {"silver", "C0C0C0"},
    {"teal", "008080"},      {"white", "FFFFFF"},   {"yellow", "FFFF00"}};

std::string HexDigitsOf(std::string_view color) {
  for (const auto& [name, digits] : kColorNames) {
    if (name == color) return std::string(digits);
  }
  if (!color.starts_with('#')) return {};
  // Short forms double each digit, so "#0f8" becomes "00ff88"; "#00ff88" is longer than five
  // characters and is copied as it is.
  const size_t repeats = color.size() <= std::string_view("#RGBA").size() ? 2 : 1;
  std::string digits;
  for (const char digit : color.substr(1)) digits.append(repeats, digit);
  return digits;
}

}  // namespace

Vector3 ToVector3(std::string_view str) {
  const std::optional<Vector3> angles = ShortCode(str);
  return angles ? *angles : Cached(str, ParseVector);
}

Quaternion ToQuaternion(std::string_view str) {
  const std::optional<Vector3> angles = ShortCode(str);
  return angles ? Euler(*angles) : Cached(str, ParseRotation);
}

Vector3 ToVector3(std::string_view str, Vector3 defaultValue) { return Overlay(Split(str, ","), defaultValue); }

std::string Left(std::string_view str, int length) {
  size_t end = 0;
  // Widened before abs, since the lowest int has no positive counterpart in 32 bits.
  for (int64_t left = std::abs(int64_t{length}); left > 0 && end < str.size(); --left) {
    // Takes a first byte and then its continuation bytes, so the cut never falls between them.
    do ++end;
    while (end < str.size() && ContinuesCharacter(str[end]));
  }
  return std::string(str.substr(0, end));
}

std::string Right(std::string_view str, int length) {
  size_t begin = str.size();
  for (int64_t left = std::abs(int64_t{length}); left > 0 && begin > 0;) {
    // Walking backwards, a character counts only once its first byte is reached.
    if (!ContinuesCharacter(str[--begin])) --left;
  }
  return std::string(str.substr(begin));
}

std::string EnsureNotStartWith(std::string_view str, std::string_view start) {
  return std::string(str.substr(str.starts_with(start) ? start.size() : 0));
}

std::vector<float> ToFloatArray(std::string_view str) {
  std::vector<float> numbers;
  for (const std::string_view part : Split(str, ",")) numbers.push_back(RequireFloat(part));
  return numbers;
}

std::vector<int> ToIntArray(std::string_view str) {
  std::vector<int> numbers;
  if (const std::vector<std::string_view> parts = Split(str, ","); parts.size() > 1) {
    for (const std::string_view part : parts) numbers.push_back(RequireInt(part));
  } else {
    // Without a comma each character is a number of its own: "12" gives 1 and 2, not 12.
    for (const char& digit : str) numbers.push_back(RequireInt({&digit, 1}));
  }
  return numbers;
}

// Lowered first because the names in the table are lower case and compared exactly.
Color ToColor(std::string_view color) { return Color::FromHex(HexDigitsOf(ToLower(color))).value_or(kClear); }

}  // namespace Orvane::StringExtension
