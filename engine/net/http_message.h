#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/net/http_form.h"

namespace Engine {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
  std::string url;
  std::optional<HttpForm> form;  // a POST with one, a GET without
  HttpHeaders headers;
  size_t largestBody = 64 << 20;  // a longer body fails the transfer
};

struct HttpResponse {
  bool failed() const { return !error.empty(); }

  int status = 0;         // 0 when no server answered
  std::string error;      // for an error status it begins with that status, and otherwise with a letter
  std::string body;       // empty after a failure, so that half an answer is never taken for a whole one
  bool timedOut = false;  // the transfer outlasted its own time-out, and no server said so
};

}  // namespace Engine
