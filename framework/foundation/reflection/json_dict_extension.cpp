/*
 * Looks a key up in a JSON object, treats a null like a missing key, and turns what it finds into
 * text, an integer or a list of objects. GetString and GetInt both go through Find and TextOf, so
 * a number and a string that spells it read alike. The templates are defined here and instantiated
 * at the end for json and ordered_json.
 */
#include "framework/foundation/reflection/json_dict_extension.h"

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "framework/foundation/text/parse.h"

namespace Orvane::JsonDictExtension {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

template <class Json>
const Json* Find(const Json& dict, std::string_view key) {
  const auto found = dict.find(std::string(key));
  return found == dict.end() || found->is_null() ? nullptr : &*found;
}

std::string TextOf(const auto& value) {
  // dump would put quotes around a string and escape it.
  if (value.is_string()) return value.template get<std::string>();
  if (value.is_boolean()) return Engine::Format("{0}", value.template get<bool>());
  if (value.is_number_float()) return Engine::Format("{0}", value.template get<double>());
  // Integers, arrays and objects become compact JSON. Invalid UTF-8 is replaced, where the default
  // handler would throw.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

template <class Json>
std::string GetString(const Json& dict, std::string_view key, std::string_view defaultValue) {
  const Json* value = Find(dict, key);
  return value ? TextOf(*value) : std::string(defaultValue);
}

template <class Json>
int GetInt(const Json& dict, std::string_view key, int defaultValue) {
  const Json* value = Find(dict, key);
  // The string "12" passes like the number 12, while 1.5 becomes "1.5" and throws.
  return value ? RequireInt(TextOf(*value)) : defaultValue;
}

template <class Json>
std::vector<Json> GetDictionaryList(const Json& dict, std::string_view key) {
  const Json* list = Find(dict, key);
  if (!list) return {};
  // An empty array passes, as all_of holds for no elements, and gives the same empty list as a
  // missing key.
  if (!list->is_array() || !std::all_of(list->begin(), list->end(), std::mem_fn(&Json::is_object))) {
    throw InvalidCastException(Engine::Format("\"{0}\" is not an array of objects.", key));
  }
  return std::vector<Json>(list->begin(), list->end());
}

template std::string GetString(const json&, std::string_view, std::string_view);
template std::string GetString(const ordered_json&, std::string_view, std::string_view);
template int GetInt(const json&, std::string_view, int);
template int GetInt(const ordered_json&, std::string_view, int);
template std::vector<json> GetDictionaryList(const json&, std::string_view);
template std::vector<ordered_json> GetDictionaryList(const ordered_json&, std::string_view);

}  // namespace Orvane::JsonDictExtension
