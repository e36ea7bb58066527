#pragma once

#include <atomic>
#include <memory>

#include "engine/net/http_message.h"

namespace Engine {

// One exchange, shared between the main thread and the worker.
struct HttpJob {
  explicit HttpJob(HttpRequest wanted) : request(std::move(wanted)) {}

  const HttpRequest request;
  HttpResponse response;  // the worker's until `isDone`, and the main thread's from then on
  std::atomic<bool> isDone = false;
  std::atomic<bool> isCancelled = false;
};

// The one thread that talks to libcurl, so that no frame pays for a name lookup, a handshake or the loading of
// certificates. The first job starts it, and it sleeps while there is none. Call these on the main thread.
class HttpWorker {
 public:
  static void Submit(std::shared_ptr<HttpJob> job);

  // Drops what is in flight and ends the thread, without waiting on the network.
  static void Shutdown();
};

}  // namespace Engine
