/*
 * Builds a URL-encoded form body field by field, escaping names and values so that their own "&"
 * and "=" cannot be taken for separators.
 */
#include "engine/net/http_form.h"

#include "engine/core/number_text.h"

namespace Engine {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Without the unsigned step, a byte such as 0xE9 could be negative and widen to a huge
      // number instead of giving "%E9".
      escaped.append("%").append(NumberText(uint64_t{static_cast<unsigned char>(c)}, "X2"));
    }
  }
  return escaped;
}

HttpForm& HttpForm::AddField(std::string_view name, std::string_view value) {
  if (!body_.empty()) body_ += '&';
  body_.append(EscapeUrl(name)).append("=").append(EscapeUrl(value));
  return *this;
}

}  // namespace Engine
