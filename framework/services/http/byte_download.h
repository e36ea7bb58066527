#pragma once

#include <stdexcept>
#include <stop_token>

#include "engine/net/http_transfer.h"

namespace Orvane {

// Its message is the transfer's error text.
class DownloadError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class DownloadCancelled : public DownloadError {
 public:
  DownloadCancelled() : DownloadError("The download was cancelled.") {}
};

// A download that a routine awaits. It also stops, silently, with the routine that holds it.
//
//   ByteDownload download = RequestUtil::ByteAsync(url);
//   co_yield download;
//   const std::string bytes = download.TakeBytes();
class ByteDownload : public Engine::CustomWait {
 public:
  static constexpr int kTimeout = 27;  // seconds

  // A failure is reported to analytics under `failureReason`.
  ByteDownload(std::string url, std::stop_token cancellation, std::string failureReason);

  bool keepWaiting() override;

  // After the wait. Throws DownloadError.
  std::string TakeBytes();

 private:
  enum class State { Running, Ended, Cancelled };

  std::string url_;
  std::stop_token cancellation_;
  std::string failureReason_;
  Engine::HttpTransfer transfer_;
  State state_ = State::Running;
};

}  // namespace Orvane
