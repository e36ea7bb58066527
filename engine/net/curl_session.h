#pragma once

#include <memory>
#include <vector>

#include "engine/net/http_worker.h"

namespace Engine {

// Any number of exchanges at once, on libcurl's multi interface. It lives on the worker's thread alone.
class CurlSession {
 public:
  CurlSession();
  ~CurlSession();

  bool isIdle() const { return exchanges_.empty(); }

  void Begin(std::shared_ptr<HttpJob> job);

  // Moves every exchange along, and then waits a few milliseconds at most for more to do.
  void Advance();

 private:
  class Exchange;

  void FinishEnded();

  void* multi_ = nullptr;  // stays null when libcurl cannot be had
  std::vector<std::unique_ptr<Exchange>> exchanges_;
};

}  // namespace Engine
