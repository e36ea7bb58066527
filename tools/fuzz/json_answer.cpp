// A server's JSON answer, read as requests and services read one.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

#include "framework/foundation/reflection/json_dict_extension.h"
#include "framework/services/http/untrusted_json.h"

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto answer = ParseUntrustedObject(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!answer) return 0;
  // What is accepted must copy and print, since answers are kept and logged.
  const nlohmann::json copy = *answer;
  copy.dump();
  for (const auto& [key, value] : answer->items()) {
    JsonDictExtension::GetString(*answer, key);
    try {
      JsonDictExtension::GetInt(*answer, key);
    } catch (const FormatException&) {
    }
    try {
      for (const nlohmann::json& entry : JsonDictExtension::GetDictionaryList(*answer, key)) {
        JsonDictExtension::GetString(entry, "a");
      }
    } catch (const InvalidCastException&) {
    }
  }
  return 0;
}
