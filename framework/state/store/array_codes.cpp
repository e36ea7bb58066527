/*
 * Turns arrays into single texts and back. Encoding starts with the type byte, appends the items
 * and wraps the bytes in Base64; decoding goes back through BytesOf and checks sizes before it
 * reads items. Int and float arrays share the word templates, bool arrays pack eight items to a
 * byte behind a count, and string arrays code only their lengths and append the texts.
 */
#include "framework/state/store/array_codes.h"

#include <utf8cpp/utf8.h>

#include <bit>

#include "framework/foundation/text/convert_util.h"
#include "framework/state/store/encrypted_prefs.h"

namespace Orvane::ArrayCodes {
namespace {

using ArrayType = EncryptedPrefs::ArrayType;

// The type byte and the four bytes of the count come before the bits.
constexpr size_t kFirstBitByte = 5;
// The length of a text has to fit in one byte.
constexpr size_t kLongestText = 255;

std::string Begin(ArrayType type) { return std::string(1, static_cast<char>(type)); }

void AppendWord(std::string& bytes, uint32_t word) {
  // Lowest byte first: 258 becomes the bytes 2, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
}

uint32_t WordAt(std::string_view bytes, size_t at) {
  uint32_t word = 0;
  // The cast keeps a byte of 128 or more from spreading its sign over the higher bytes.
  for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<uint8_t>(bytes[at + i]);
  return word;
}

template <class Number>
std::string EncodeWords(ArrayType type, const std::vector<Number>& items) {
  std::string bytes = Begin(type);
  for (const Number item : items) AppendWord(bytes, std::bit_cast<uint32_t>(item));
  return ConvertUtil::StringToBase64(bytes);
}

template <class Number>
bool DecodeWords(std::string_view code, std::vector<Number>& items) {
  const std::string bytes = BytesOf(code);
  // One type byte plus four bytes per item leaves a remainder of 1. The empty result of a failed
  // BytesOf leaves 0, so it is refused here too.
  if (bytes.size() % 4 != 1) return false;
  for (size_t at = 1; at < bytes.size(); at += 4) items.push_back(std::bit_cast<Number>(WordAt(bytes, at)));
  return true;
}

}  // namespace

std::string Encode(const std::vector<int>& items) { return EncodeWords(ArrayType::Int32, items); }
std::string Encode(const std::vector<float>& items) { return EncodeWords(ArrayType::Float, items); }

std::string Encode(const std::vector<bool>& items) {
  std::string bytes = Begin(ArrayType::Bool);
  AppendWord(bytes, static_cast<uint32_t>(items.size()));
  // Ten bools take 5 + 2 bytes, and item 9 is bit 1 of the last one. The stored count tells the
  // reader which bits are padding.
  bytes.resize(kFirstBitByte + (items.size() + 7) / 8);
  for (size_t i = 0; i < items.size(); ++i) bytes[kFirstBitByte + i / 8] |= static_cast<char>(items[i] << i % 8);
  return ConvertUtil::StringToBase64(bytes);
}

std::optional<std::string> Encode(const std::vector<std::string>& items) {
  std::string lengths = Begin(ArrayType::String), texts;
  for (const std::string& item : items) {
    if (!utf8::is_valid(item)) return std::nullopt;
    const size_t length = utf8::utf8to16(item).size();
    if (length > kLongestText) return std::nullopt;
    lengths += static_cast<char>(length);
    texts += item;
  }
  // The items ab and c become AwIB|abc: the bytes 3, 2 and 1, then the texts. Base64 contains no
  // bar, so the first bar is the separator even when a text has bars of its own.
  return ConvertUtil::StringToBase64(lengths) + '|' + texts;
}

bool Decode(std::string_view code, std::vector<int>& items) { return DecodeWords(code, items); }
bool Decode(std::string_view code, std::vector<float>& items) { return DecodeWords(code, items); }

bool Decode(std::string_view code, std::vector<bool>& items) {
  const std::string bytes = BytesOf(code);
  if (bytes.size() < kFirstBitByte) return false;
  // A count beyond the bits that follow it is damage; believed, a few bytes could ask for billions of items.
  const uint32_t count = WordAt(bytes, 1);
  if (count > (bytes.size() - kFirstBitByte) * 8) return false;
  items.resize(count);
  for (size_t i = 0; i < count; ++i) items[i] = bytes[kFirstBitByte + i / 8] >> i % 8 & 1;
  return true;
}

bool Decode(std::string_view code, std::vector<std::string>& items) {
  const size_t bar = code.find('|');
  // Base64 comes in groups of four characters, so a bar at index 3 or less cannot have a length
  // list before it.
  if (bar == code.npos || bar <= 3) return false;
  const std::string lengths = BytesOf(code.substr(0, bar));
  if (lengths.empty()) return false;
  try {
    // The texts are cut as UTF-16 because the lengths count its units. Damaged UTF-8, or a cut
    // through a surrogate pair, throws and ends as false.
    const std::u16string texts = utf8::utf8to16(code.substr(bar + 1));
    size_t at = 0;
    for (const uint8_t length : lengths.substr(1)) {
      if (at + length > texts.size()) return false;
      items.push_back(utf8::utf16to8(texts.substr(at, length)));
      at += length;
    }
    return true;
  } catch (const utf8::exception&) {
    return false;
  }
}

std::string BytesOf(std::string_view base64) {
  try {
    return ConvertUtil::Base64ToString(base64);
  } catch (const FormatException&) {
    return {};
  }
}

}  // namespace Orvane::ArrayCodes
