/*
 * Stores each value next to a tag, an MD5 over the key, a type word, the private key and the
 * value's text. Setters go through Write, which stores both; getters read the value and hand it
 * out only when a freshly computed tag equals the stored one. Bools travel as ints and arrays as
 * strings coded by ArrayCodes, so they share the same check. The type word ties an entry to the
 * getter that matches its setter.
 */
#include "framework/state/store/encrypted_prefs.h"

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/storage/deployment.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/foundation/text/convert_util.h"
#include "framework/state/store/array_codes.h"

namespace Orvane {
namespace {

using namespace Engine;

// Built on first use and then kept. If the initializer throws, the static stays unset and the next
// call tries again. The identifier is part of the key, so under a different identifier the stored
// tags no longer match and the entries are rejected.
const std::string& PRIVATE_KEY() {
  static const std::string key = [] {
    const std::string secret = Deployment::Setting("storeSecret");
    // Going on without it would reject every entry of the save, and then write the defaults over them.
    if (secret.empty()) throw DataError("deployment.json: \"storeSecret\" is missing");
    return secret + PlatformUtil::GetUniqueIdentifier();
  }();
  return key;
}

// The tag of coins lies under coins_dbl_ov.
std::string TagKey(std::string_view key) {
  return Format(EncryptedPrefs::ENC_KEY_FORMAT, key, EncryptedPrefs::ENC_KEY_SUFFIX);
}

// SetInt with coins and 5 hashes coins_int_, then the private key, then _5. The same entry fails
// in GetString, which hashes the word string instead, even though the text of the value is equal.
// Changing a format, a type word or the way a value becomes text invalidates existing entries.
std::string Tag(std::string_view key, std::string_view typeWord, const FormatArgument& value) {
  return ConvertUtil::MD5(Format(EncryptedPrefs::ENC_DATA_FORMAT, key, typeWord, PRIVATE_KEY(), value.Text()));
}

bool IsGenuine(std::string_view key, std::string_view typeWord, const FormatArgument& value) {
  return Preferences::GetString(TagKey(key)) == Tag(key, typeWord, value);
}

// T is deduced from both the value and the setter, so the two must agree exactly. For strings it
// is std::string_view.
template <class T>
T Write(std::string_view key, std::string_view typeWord, T value, void (*set)(std::string_view, T)) {
  const std::string tag = Tag(key, typeWord, value);  // first, since it may throw
  set(key, value);
  Preferences::SetString(TagKey(key), tag);
  return value;
}

template <class T>
std::vector<T> ReadArray(std::string_view getter, std::string_view key, std::vector<T> defaultValue) {
  if (!EncryptedPrefs::HasKey(key)) return defaultValue;
  // When the tag does not match, GetString answers with its own empty default. Each Decode refuses
  // that, so a bad tag and a damaged code end in the same log line.
  if (std::vector<T> items; ArrayCodes::Decode(EncryptedPrefs::GetString(key), items)) return items;
  Log::Error("[ORVANE::EncryptedPrefs] {0}:: Corrupt preference file for {1}", getter, key);
  return {};
}

// Only the string overload of Encode can give nothing; for the other types the condition holds for
// any input. When it gives nothing, the previous entry stays as it was, and the caller still gets
// `items` back.
template <class T>
std::vector<T> WriteArray(std::string_view key, std::vector<T> items) {
  if (const std::optional<std::string> code = ArrayCodes::Encode(items)) {
    EncryptedPrefs::SetString(key, *code);
  } else {
    Log::Error("[ORVANE::EncryptedPrefs] SetStringArray:: An item does not fit the stored form of {0}", key);
  }
  return items;
}

}  // namespace

bool EncryptedPrefs::HasKey(std::string_view key) {
  return Preferences::HasKey(key) && Preferences::HasKey(TagKey(key));
}

int EncryptedPrefs::GetInt(std::string_view key, int defaultValue) {
  const int value = Preferences::GetInt(key);
  // HasKey comes first, so an absent entry is answered without computing a tag, which may throw.
  return HasKey(key) && IsGenuine(key, "int", value) ? value : defaultValue;
}

float EncryptedPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float value = Preferences::GetFloat(key);
  return HasKey(key) && IsGenuine(key, "float", value) ? value : defaultValue;
}

std::string EncryptedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string value = Preferences::GetString(key);
  return HasKey(key) && IsGenuine(key, "string", value) ? value : std::string(defaultValue);
}

// The default passes through as 0 or 1, and a stored int other than 1 reads as false.
bool EncryptedPrefs::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue) == 1; }

int EncryptedPrefs::SetInt(std::string_view key, int value) { return Write(key, "int", value, Preferences::SetInt); }
float EncryptedPrefs::SetFloat(std::string_view key, float value) {
  return Write(key, "float", value, Preferences::SetFloat);
}
std::string EncryptedPrefs::SetString(std::string_view key, std::string_view value) {
  // Write returns a view of the caller's text, so it is copied into a string before it leaves.
  return std::string(Write(key, "string", value, Preferences::SetString));
}
bool EncryptedPrefs::SetBool(std::string_view key, bool value) { return SetInt(key, value) == 1; }

std::vector<int> EncryptedPrefs::GetIntArray(std::string_view key, std::vector<int> defaultValue) {
  return ReadArray("GetIntArray", key, std::move(defaultValue));
}

std::vector<float> EncryptedPrefs::GetFloatArray(std::string_view key, std::vector<float> defaultValue) {
  return ReadArray("GetFloatArray", key, std::move(defaultValue));
}

std::vector<bool> EncryptedPrefs::GetBoolArray(std::string_view key, std::vector<bool> defaultValue) {
  return ReadArray("GetBoolArray", key, std::move(defaultValue));
}

std::vector<std::string> EncryptedPrefs::GetStringArray(std::string_view key, std::vector<std::string> defaultValue) {
  return ReadArray("GetStringArray", key, std::move(defaultValue));
}

// Repeats one default: a default of 7 with size 3 gives 7, 7, 7 for an absent entry. A stored
// array keeps its own length, whatever `size` says.
std::vector<int> EncryptedPrefs::GetIntArray(std::string_view key, int defaultValue, size_t size) {
  return GetIntArray(key, std::vector(size, defaultValue));
}

std::vector<float> EncryptedPrefs::GetFloatArray(std::string_view key, float defaultValue, size_t size) {
  return GetFloatArray(key, std::vector(size, defaultValue));
}

std::vector<bool> EncryptedPrefs::GetBoolArray(std::string_view key, bool defaultValue, size_t size) {
  return GetBoolArray(key, std::vector(size, defaultValue));
}

std::vector<std::string> EncryptedPrefs::GetStringArray(std::string_view key, const std::string& defaultValue,
                                                        size_t size) {
  return GetStringArray(key, std::vector(size, defaultValue));
}

std::vector<int> EncryptedPrefs::SetIntArray(std::string_view key, std::vector<int> value) {
  return WriteArray(key, std::move(value));
}

std::vector<float> EncryptedPrefs::SetFloatArray(std::string_view key, std::vector<float> value) {
  return WriteArray(key, std::move(value));
}

std::vector<bool> EncryptedPrefs::SetBoolArray(std::string_view key, std::vector<bool> value) {
  return WriteArray(key, std::move(value));
}

std::vector<std::string> EncryptedPrefs::SetStringArray(std::string_view key, std::vector<std::string> value) {
  return WriteArray(key, std::move(value));
}

// The value and its tag go together, so no orphaned tag stays in the preferences.
void EncryptedPrefs::DeleteKey(std::string_view key) {
  Preferences::DeleteKey(key);
  Preferences::DeleteKey(TagKey(key));
}

void EncryptedPrefs::DeleteAll() { Preferences::DeleteAll(); }

bool EncryptedPrefs::IsEncryptedKey(std::string_view key) { return key.ends_with(ENC_KEY_SUFFIX); }

std::string EncryptedPrefs::DecryptKey(std::string_view key) {
  // TagKey of an empty key is the bare ending _dbl_ov, so coins_dbl_ov gives coins. A key without
  // that ending comes back whole, since find then returns npos.
  return std::string(key.substr(0, key.find(TagKey(""))));
}

EncryptedPrefs::ValueType EncryptedPrefs::GetValueType(std::string_view key, std::string_view value) {
  using enum ValueType;
  if (!Preferences::HasKey(TagKey(key))) return Unknown;
  // The numbers are told apart by their tags: the text 5 matches only under the type word that its
  // setter used.
  if (IsGenuine(key, "float", value)) return Float;
  if (IsGenuine(key, "int", value)) return Int;

  // A string array has its Base64 before the bar, so AwIB|abc is cut to AwIB before decoding.
  if (!value.starts_with('|')) value = value.substr(0, value.find('|'));
  // Indexed by the type byte, so the order must follow ArrayType: Float, Int32, Bool, String.
  constexpr ValueType kByTypeByte[] = {FloatArray, IntArray, BoolArray, StringArray};
  const std::string bytes = ArrayCodes::BytesOf(value);
  // Plain text can be valid Base64 by chance. The word coin decodes to a first byte of 114, which
  // lies past the table, so it goes on to the tag check for strings.
  if (!bytes.empty() && static_cast<uint8_t>(bytes[0]) < std::size(kByTypeByte))
    return kByTypeByte[static_cast<uint8_t>(bytes[0])];
  return IsGenuine(key, "string", value) ? String : Unknown;
}

}  // namespace Orvane
