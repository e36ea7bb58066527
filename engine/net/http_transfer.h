#pragma once

#include <memory>

#include "engine/core/wait.h"
#include "engine/net/http_message.h"

namespace Engine {

struct HttpJob;

// One HTTP or HTTPS exchange, which begins at once and which a routine yields to wait for. Destroying it cancels it.
// Redirects are followed and certificates verified. Main thread only; the work itself happens on HttpWorker's thread.
class HttpTransfer : public CustomWait {
 public:
  // `timeout` is in seconds of the host's real time, and covers the whole exchange.
  HttpTransfer(HttpRequest request, float timeout);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer() override;

  bool keepWaiting() override;

  // Ends the wait with that error, unless it is over already.
  void Abort(std::string error);

  // Filled in once keepWaiting has answered false.
  HttpResponse& response() { return response_; }

 private:
  std::shared_ptr<HttpJob> job_;  // null once the wait is over
  double deadline_;
  HttpResponse response_;
};

}  // namespace Engine
