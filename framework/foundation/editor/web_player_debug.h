#pragma once

namespace Orvane {

// The place for debugging aids that only a build for the browser would need. There are none.
class WebPlayerDebug {
 public:
  WebPlayerDebug() = delete;
};

}  // namespace Orvane
