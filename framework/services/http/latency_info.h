#pragma once

#include <string>

#include "engine/core/format.h"
#include "engine/net/http_form.h"

namespace Orvane {

// One round trip.
struct LatencyInfo {
  std::string ToString() const {
    return Engine::Format("{0},{1},{2},{3}", requestTime, requestTimeServer, latency, Engine::EscapeUrl(url));
  }

  std::string url;
  int requestTime = 0;        // Unix seconds
  int requestTimeServer = 0;  // as the answer reports it; 0 when it does not
  int latency = 0;            // milliseconds
};

}  // namespace Orvane
