#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "framework/foundation/exceptions.h"
#include "framework/foundation/text/aes_cipher.h"

// Text in its storable and transmittable forms. Web-safe Base64 writes "+" as "-", "/" as "_" and "=" as ",".
namespace Orvane::ConvertUtil {

// The deployment's settings "aesKey" (32 bytes) and "aesIv" (16 bytes).
std::string ORVANE_AES_KEY();
std::string ORVANE_AES_IV();

inline float ConvertSpeedH2M(float kmsSpeed) { return kmsSpeed * 4 / 120; }
inline float ConvertSpeedM2H(float blockSpeed) { return blockSpeed * 120 * 0.25f; }

// "User#", then the first three and the last four characters, or as many as there are.
std::string CreateNick(std::string_view pid);

// 32 lower-case hexadecimal digits.
std::string MD5(std::string_view data);
std::string MD5(std::istream& data);
inline std::string MD5Sum(std::string_view data) { return MD5(data); }

// The digest's first four bytes, little-endian.
int32_t MD5HashToInt(std::string_view input);

inline AesCipher CreateAES(std::string_view key, std::string_view iv) { return AesCipher(key, iv); }

// Base64 of the cipher bytes. With an empty `iv` a random one is drawn and put in front: "<iv>|<cipher>".
// The empty text stays empty.
std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv = {}, bool safeBase64 = false);

// Throws FormatException or CryptographicException.
std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv = {}, bool safeBase64 = false);

// The same, with the framework's key.
std::string EncryptData(std::string_view data, std::string_view iv = {}, bool safeBase64 = false);
std::string DecryptData(std::string_view data, std::string_view iv = {}, bool safeBase64 = false);

// These take and give any bytes, not only text.
std::string StringToBase64(std::string_view data, bool safeBase64 = false);
std::string StringToWebSafeBase64(std::string_view data);
std::string Base64ToWebSafeBase64(std::string_view data);
// Passes over white space; throws FormatException for anything else that is not Base64.
std::string Base64ToString(std::string_view data, bool safeBase64 = false);

// Web-safe Base64 of the compact JSON text.
std::string JsonToBase64(const nlohmann::json& data);
std::string JsonToBase64(const nlohmann::ordered_json& data);

}  // namespace Orvane::ConvertUtil
