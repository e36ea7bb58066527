/*
 * Converts bytes to and from Base64, and builds digests, nicknames and encrypted text on top of
 * that. Encryption runs the cipher first and then encodes its bytes; decryption undoes the two in
 * reverse order. The web-safe form is a character substitution applied after encoding and undone
 * before decoding, so both sides must agree on the flag. They must also agree on whether the
 * vector travels inside the text or is passed separately.
 */
#include "framework/foundation/text/convert_util.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <istream>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/storage/deployment.h"
#include "framework/foundation/text/string_extension.h"

namespace Orvane::ConvertUtil {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The two lists are matched by position, so they must keep the same length and order.
constexpr std::string_view kUnsafeMarks = "+/=";
constexpr std::string_view kSafeMarks = "-_,";

std::string Substitute(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  for (char& mark : result) {
    if (const size_t index = from.find(mark); index != from.npos) mark = to[index];
  }
  return result;
}

std::string EncodeBase64(std::string_view bytes) {
  // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
  // closing zero that EVP_EncodeBlock adds lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

// libcrypto's own decoders let misplaced padding through, and stop silently at a "-".
std::string DecodeBase64(std::string text) {
  std::erase_if(text, [](char mark) { return std::string_view(" \t\r\n").find(mark) != std::string_view::npos; });
  // For text that is empty or all padding, the search gives npos, and adding 1 wraps it to 0.
  const size_t digitCount = text.find_last_not_of('=') + 1;
  // The last test wants every character before the padding to be a digit: in "AB=C" the first
  // other mark is at 2, below the digit count of 4, so it is refused.
  if (text.size() % 4 != 0 || text.size() - digitCount > 2 || text.find_first_not_of(kBase64Digits) < digitCount) {
    throw FormatException("The text is not Base64.");
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
  // EVP_DecodeBlock counts padding as zero bytes, which are cut off here: "QQ==" has two digits,
  // and 2 * 3 / 4 leaves one byte.
  bytes.resize(digitCount * 3 / 4);
  return bytes;
}

std::array<unsigned char, 16> Digest(std::string_view data) {
  std::array<unsigned char, 16> digest;
  if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw CryptographicException("MD5 is not available.");
  }
  return digest;
}

std::string WebSafeJson(const auto& data) {
  // Invalid UTF-8 is replaced in the output; with the library's default handler, dump would throw.
  return StringToWebSafeBase64(data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

std::string ORVANE_AES_KEY() { return Engine::Deployment::Setting("aesKey"); }
std::string ORVANE_AES_IV() { return Engine::Deployment::Setting("aesIv"); }

std::string CreateNick(std::string_view pid) {
  // The two pieces overlap in a short id: "abcde" gives "User#abcbcde".
  return "User#" + StringExtension::Left(pid, 3) + StringExtension::Right(pid, 4);
}

std::string MD5(std::string_view data) {
  std::string text;
  // Two digits per byte keep the leading zero, so 10 becomes "0a" and the length stays fixed.
  for (const uint64_t byte : Digest(data)) text += Engine::NumberText(byte, "x2");
  return text;
}

std::string MD5(std::istream& data) { return MD5(std::string(std::istreambuf_iterator<char>(data), {})); }

int32_t MD5HashToInt(std::string_view input) {
  const auto digest = Digest(input);
  // The top byte is widened to unsigned first, because shifting it by 24 as an int could reach the
  // sign bit. The result may be negative: bytes 1, 0, 0, 128 give -2147483647.
  return static_cast<int32_t>(digest[0] | digest[1] << 8 | digest[2] << 16 | uint32_t{digest[3]} << 24);
}

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv, bool safeBase64) {
  if (data.empty()) return {};
  if (!iv.empty()) return StringToBase64(CreateAES(key, iv).Encrypt(data), safeBase64);
  const std::string drawnIv = AesCipher::RandomIv();
  // The drawn vector is never empty, so the inner call takes the branch above and goes no deeper.
  // Neither Base64 alphabet contains "|", which keeps the split unambiguous.
  return StringToBase64(drawnIv, safeBase64) + '|' + Encrypt(data, key, drawnIv, safeBase64);
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv, bool safeBase64) {
  if (data.empty()) return {};
  // With a vector given, the whole text is taken as cipher, so a "<iv>|" prefix would be refused
  // as bad Base64.
  if (!iv.empty()) return CreateAES(key, iv).Decrypt(Base64ToString(data, safeBase64));
  const std::vector<std::string_view> parts = Engine::Split(data, "|");
  if (parts.size() < 2) throw FormatException("The encrypted text carries no initialisation vector.");
  // A vector of the wrong length is caught by the AesCipher constructor.
  return CreateAES(key, Base64ToString(parts[0], safeBase64)).Decrypt(Base64ToString(parts[1], safeBase64));
}

std::string EncryptData(std::string_view data, std::string_view iv, bool safeBase64) {
  return Encrypt(data, ORVANE_AES_KEY(), iv, safeBase64);
}

std::string DecryptData(std::string_view data, std::string_view iv, bool safeBase64) {
  return Decrypt(data, ORVANE_AES_KEY(), iv, safeBase64);
}

std::string StringToBase64(std::string_view data, bool safeBase64) {
  return safeBase64 ? StringToWebSafeBase64(data) : EncodeBase64(data);
}

std::string StringToWebSafeBase64(std::string_view data) { return Base64ToWebSafeBase64(EncodeBase64(data)); }
std::string Base64ToWebSafeBase64(std::string_view data) { return Substitute(data, kUnsafeMarks, kSafeMarks); }

std::string Base64ToString(std::string_view data, bool safeBase64) {
  return DecodeBase64(safeBase64 ? Substitute(data, kSafeMarks, kUnsafeMarks) : std::string(data));
}

std::string JsonToBase64(const nlohmann::json& data) { return WebSafeJson(data); }
std::string JsonToBase64(const nlohmann::ordered_json& data) { return WebSafeJson(data); }

}  // namespace Orvane::ConvertUtil
