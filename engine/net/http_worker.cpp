/*
 * Passes jobs from the main thread to one background thread through a locked list. That thread
 * takes the whole list at once, begins each job in its own CurlSession, and moves the session
 * along until it is asked to stop.
 */
#include "engine/net/http_worker.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/curl_session.h"

namespace Engine {
namespace {

class Worker {
 public:
  void Submit(std::shared_ptr<HttpJob> job) {
    const std::lock_guard lock(mutex_);
    submitted_.push_back(std::move(job));
    hasWork_.notify_one();
  }

 private:
  using Jobs = std::vector<std::shared_ptr<HttpJob>>;

  void Run(std::stop_token stop) {
    CurlSession session;
    while (!stop.stop_requested()) {
      for (auto& job : TakeSubmitted(session.isIdle(), stop)) session.Begin(std::move(job));
      session.Advance();
    }
  }

  Jobs TakeSubmitted(bool sleepUntilAny, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // Sleeps only when no exchange is in flight; otherwise it takes what is there, perhaps
    // nothing, and returns to the transfers. A stop request ends the wait too.
    if (sleepUntilAny) hasWork_.wait(lock, stop, [&] { return !submitted_.empty(); });
    return std::exchange(submitted_, {});
  }

  std::mutex mutex_;
  std::condition_variable_any hasWork_;
  Jobs submitted_;
  // Last, so that it starts after the others exist and is joined before they go.
  std::jthread thread_{[this](std::stop_token stop) { Run(stop); }};
};

std::unique_ptr<Worker> worker;

}  // namespace

void HttpWorker::Submit(std::shared_ptr<HttpJob> job) {
  if (!worker) worker = std::make_unique<Worker>();
  worker->Submit(std::move(job));
}

// Destroying the worker requests the stop and joins the thread. A later Submit would start a new
// one.
void HttpWorker::Shutdown() { worker.reset(); }

}  // namespace Engine
