#include "framework/services/http/untrusted_json.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

constexpr int kDeepestNesting = 64;

bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
    switch (text[i]) {
      case '\\': ++i; break;
      case '"': isInString = !isInString; break;
      case '[':
      case '{': depth += !isInString; break;
      case ']':
      case '}': depth -= !isInString; break;
    }
  }
  return depth > kDeepestNesting;
}

}  // namespace

std::shared_ptr<const nlohmann::json> ParseUntrustedObject(std::string_view text) {
  if (IsNestedTooDeeply(text)) return nullptr;
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  return json.is_object() ? std::make_shared<const nlohmann::json>(std::move(json)) : nullptr;
}

}  // namespace Orvane
