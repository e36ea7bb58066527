#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// The protected store. A value lies plainly in the preferences, and beside it a tag that only this install can make;
// a value whose tag is missing or does not match reads as the caller's default. Main thread only.
class EncryptedPrefs {
 public:
  // The first byte of a stored array.
  enum class ArrayType { Float, Int32, Bool, String };
  enum class ValueType { Unknown, Float, Int, Bool, String, FloatArray, IntArray, BoolArray, StringArray };

  static constexpr std::string_view ENC_KEY_SUFFIX = "dbl_ov";
  static constexpr std::string_view ENC_KEY_FORMAT = "{0}_{1}";
  static constexpr std::string_view ENC_DATA_FORMAT = "{0}_{1}_{2}_{3}";

  // The value and its tag both exist, whether or not they match.
  static bool HasKey(std::string_view key);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool GetBool(std::string_view key, bool defaultValue = false);

  // Each returns `value`.
  static int SetInt(std::string_view key, int value);
  static float SetFloat(std::string_view key, float value);
  static std::string SetString(std::string_view key, std::string_view value);
  static bool SetBool(std::string_view key, bool value);

  // The default is for an absent entry. One that is corrupt, or whose tag does not match, is logged and reads as empty.
  static std::vector<int> GetIntArray(std::string_view key, std::vector<int> defaultValue = {});
  static std::vector<float> GetFloatArray(std::string_view key, std::vector<float> defaultValue = {});
  static std::vector<bool> GetBoolArray(std::string_view key, std::vector<bool> defaultValue = {});
  static std::vector<std::string> GetStringArray(std::string_view key, std::vector<std::string> defaultValue = {});
  static std::vector<int> GetIntArray(std::string_view key, int defaultValue, size_t size);
  static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, size_t size);
  static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, size_t size);
  static std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue, size_t size);

  static std::vector<int> SetIntArray(std::string_view key, std::vector<int> value);
  static std::vector<float> SetFloatArray(std::string_view key, std::vector<float> value);
  static std::vector<bool> SetBoolArray(std::string_view key, std::vector<bool> value);
  // An array with an item of more than 255 UTF-16 units, or one that is not UTF-8, is logged and not stored.
  static std::vector<std::string> SetStringArray(std::string_view key, std::vector<std::string> value);

  static void DeleteKey(std::string_view key);
  // Plain entries too.
  static void DeleteAll();

  // Whether `key` names a tag, and the key of the value that it belongs to.
  static bool IsEncryptedKey(std::string_view key);
  static std::string DecryptKey(std::string_view key);

  // The kind of entry that `key` holds, given its value as text. Never Bool, which is stored as an int.
  static ValueType GetValueType(std::string_view key, std::string_view value);
};

}  // namespace Orvane
