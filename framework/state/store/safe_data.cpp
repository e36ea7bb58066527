/*
 * Carries values between the masked types and the protected store. In Normal mode int, bool and
 * float use the store's own kinds, and the other types go as text. In Encrypt mode each type
 * becomes text, is encrypted and is stored as a string; reading runs the same steps backwards and
 * falls back to the caller's value where one fails. None leaves the store alone.
 */
#include "framework/state/store/safe_data.h"

#include "engine/core/number_text.h"
#include "framework/foundation/math/math_util.h"
#include "framework/foundation/numbers/big_integer.h"
#include "framework/foundation/text/convert_util.h"
#include "framework/state/store/encrypted_prefs.h"

namespace Orvane {
namespace {

using namespace Engine;

std::string TextOf(int value) { return std::to_string(value); }
std::string TextOf(bool value) { return value ? "1" : "0"; }
std::string TextOf(float value) { return NumberText(value); }
// Three decimals, the same precision that SafeDouble keeps.
std::string TextOf(double value) { return NumberText(value, "0.000"); }
std::string TextOf(const std::string& value) { return value; }
std::string TextOf(const BigInteger& value) { return value.get_str(); }

int Parse(std::string_view text, int fallback) { return ParseInt(text).value_or(fallback); }
// The int{} picks the int overload; a plain bool would make this function call itself.
bool Parse(std::string_view text, bool fallback) { return Parse(text, int{fallback}) == 1; }
float Parse(std::string_view text, float fallback) { return ParseFloat(text).value_or(fallback); }
double Parse(std::string_view text, double fallback) { return ParseDouble(text).value_or(fallback); }
std::string Parse(std::string_view text, const std::string&) { return std::string(text); }
BigInteger Parse(std::string_view text, const BigInteger& fallback) { return ParseBigInteger(text).value_or(fallback); }

// The store has three kinds of its own; any other is kept as text.
int GetNormal(const std::string& key, int value) { return EncryptedPrefs::GetInt(key, value); }
bool GetNormal(const std::string& key, bool value) { return EncryptedPrefs::GetBool(key, value); }
float GetNormal(const std::string& key, float value) { return EncryptedPrefs::GetFloat(key, value); }
// For int, bool and float the overloads above win over the template, so double, std::string and
// BigInteger arrive here.
template <class T>
T GetNormal(const std::string& key, const T& value) {
  // The default takes the way through text as well, so for a missing entry a double default of
  // 0.12345 comes back as 0.123.
  return Parse(EncryptedPrefs::GetString(key, TextOf(value)), value);
}

void SetNormal(const std::string& key, int value) { EncryptedPrefs::SetInt(key, value); }
void SetNormal(const std::string& key, bool value) { EncryptedPrefs::SetBool(key, value); }
void SetNormal(const std::string& key, float value) { EncryptedPrefs::SetFloat(key, value); }
template <class T>
void SetNormal(const std::string& key, const T& value) {
  EncryptedPrefs::SetString(key, TextOf(value));
}

// An empty cipher stands for an entry that is missing or rejected, and for one whose encryption
// failed in EncryptOrEmpty. Each of these gives the fallback.
std::string DecryptOr(const std::string& cipher, std::string fallback) {
  try {
    return cipher.empty() ? fallback : ConvertUtil::DecryptData(cipher, ConvertUtil::ORVANE_AES_IV());
  } catch (const std::exception&) {
    return fallback;
  }
}

// A failure stores an empty string over the old entry, and the next Get then answers with its
// default.
std::string EncryptOrEmpty(const std::string& text) {
  try {
    return ConvertUtil::EncryptData(text, ConvertUtil::ORVANE_AES_IV());
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

template <class T>
T SafeData::Get(const std::string& key, const T& value, SyncMode mode) {
  if (mode == SyncMode::Normal) return GetNormal(key, value);
  // The fallback serves twice: as text when decryption fails, and as `value` when the decrypted
  // text does not parse.
  if (mode == SyncMode::Encrypt) return Parse(DecryptOr(EncryptedPrefs::GetString(key), TextOf(value)), value);
  return value;
}

template <class T>
void SafeData::Set(const std::string& key, const T& value, SyncMode mode) {
  if (mode == SyncMode::Normal) SetNormal(key, value);
  if (mode == SyncMode::Encrypt) EncryptedPrefs::SetString(key, EncryptOrEmpty(TextOf(value)));
}

// The templates are defined in this source file, so other files can link only to the types
// instantiated here. A new type needs this pair of lines as well as its own TextOf and Parse.
template int SafeData::Get(const std::string&, const int&, SyncMode);
template void SafeData::Set(const std::string&, const int&, SyncMode);
template bool SafeData::Get(const std::string&, const bool&, SyncMode);
template void SafeData::Set(const std::string&, const bool&, SyncMode);
template float SafeData::Get(const std::string&, const float&, SyncMode);
template void SafeData::Set(const std::string&, const float&, SyncMode);
template double SafeData::Get(const std::string&, const double&, SyncMode);
template void SafeData::Set(const std::string&, const double&, SyncMode);
template std::string SafeData::Get(const std::string&, const std::string&, SyncMode);
template void SafeData::Set(const std::string&, const std::string&, SyncMode);
template BigInteger SafeData::Get(const std::string&, const BigInteger&, SyncMode);
template void SafeData::Set(const std::string&, const BigInteger&, SyncMode);

// SafeBool marks false with -1, so a mask must not be negative, or false could look like true.
int SafeValue::DrawMask() { return MathUtil::RandomRange(1000, 9999); }

}  // namespace Orvane
