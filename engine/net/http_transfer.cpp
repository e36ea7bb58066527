/*
 * Hands a job to the worker, then polls its flags from the main thread until it is done, aborted
 * or late.
 */
#include "engine/net/http_transfer.h"

#include "engine/core/time.h"
#include "engine/net/http_worker.h"

namespace Engine {

HttpTransfer::HttpTransfer(HttpRequest request, float timeout)
    : job_(std::make_shared<HttpJob>(std::move(request))), deadline_(Time::realtimeSinceStartup() + timeout) {
  HttpWorker::Submit(job_);
}

HttpTransfer::~HttpTransfer() { Abort("Request aborted"); }

bool HttpTransfer::keepWaiting() {
  if (job_ && job_->isDone) {
    response_ = std::move(job_->response);
    job_ = nullptr;
  }
  // A finished job was taken above, so an answer that is noticed after the deadline still counts.
  if (job_ && Time::realtimeSinceStartup() >= deadline_) {
    Abort("Request timeout");
    response_.timedOut = true;
  }
  return job_ != nullptr;
}

void HttpTransfer::Abort(std::string error) {
  if (!job_) return;
  // The worker may still be writing to the job's response, so the error goes into this object's
  // own.
  job_->isCancelled = true;
  job_ = nullptr;
  response_.error = std::move(error);
}

}  // namespace Engine
