#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

// The named text fields of a POST, in the order they were added.
class HttpForm {
 public:
  static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

  HttpForm& AddField(std::string_view name, std::string_view value);

  const std::string& body() const { return body_; }

 private:
  std::string body_;
};

}  // namespace Engine
