// Encrypted and encoded text as the store and the server hand it back: "<iv>|<cipher>" in Base64 of either kind, and
// the protected store's array codes.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/foundation/text/convert_util.h"
#include "framework/state/store/array_codes.h"

using namespace Orvane;

namespace {

constexpr std::string_view kKey = "fuzz-aes-key-0123456789abcdefghi";
constexpr std::string_view kIv = "fuzz-aes-iv-0123";

template <class Item>
void DecodeArray(std::string_view code) {
  std::vector<Item> items;
  if (ArrayCodes::Decode(code, items)) ArrayCodes::Encode(items);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const bool safeBase64 : {false, true}) {
    for (const std::string_view iv : {std::string_view(), kIv}) {
      try {
        ConvertUtil::Decrypt(text, kKey, iv, safeBase64);
      } catch (const FormatException&) {
      } catch (const CryptographicException&) {
      }
    }
    try {
      const std::string bytes = ConvertUtil::Base64ToString(text, safeBase64);
      if (ConvertUtil::Base64ToString(ConvertUtil::StringToBase64(bytes, safeBase64), safeBase64) != bytes)
        std::abort();
    } catch (const FormatException&) {
    }
  }
  // Whatever is encrypted must come back as it was.
  if (ConvertUtil::Decrypt(ConvertUtil::Encrypt(text, kKey, {}, true), kKey, {}, true) != text) std::abort();

  DecodeArray<int>(text);
  DecodeArray<float>(text);
  DecodeArray<bool>(text);
  DecodeArray<std::string>(text);
  ArrayCodes::BytesOf(text);
  return 0;
}
