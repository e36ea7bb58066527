#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/exceptions.h"

// Typed values out of a JSON object, which is an nlohmann::json or an nlohmann::ordered_json. A null counts as a
// missing key, and anything that is not an object has no keys.
namespace Orvane::JsonDictExtension {

// The text of any value: "12", "1.5", "True".
template <class Json>
std::string GetString(const Json& dict, std::string_view key, std::string_view defaultValue = {});

// Throws FormatException when the value's text is not a 32-bit integer.
template <class Json>
int GetInt(const Json& dict, std::string_view key, int defaultValue = 0);

// Throws InvalidCastException when the value is not an array of objects.
template <class Json>
std::vector<Json> GetDictionaryList(const Json& dict, std::string_view key);

}  // namespace Orvane::JsonDictExtension
