/*
 * Runs one transfer as a wait that is polled until state_ leaves Running for Ended or Cancelled,
 * which are both final. TakeBytes then turns that state into the body or an exception.
 */
#include "framework/services/http/byte_download.h"

#include "framework/services/analytics/analytic_control.h"

using namespace Engine;

namespace Orvane {

ByteDownload::ByteDownload(std::string url, std::stop_token cancellation, std::string failureReason)
    : url_(std::move(url)),
      cancellation_(std::move(cancellation)),
      failureReason_(std::move(failureReason)),
      transfer_({.url = url_}, kTimeout) {}

bool ByteDownload::keepWaiting() {
  // A finished download returns here, so its failure is reported just once.
  if (state_ != State::Running) return false;
  if (cancellation_.stop_requested()) {
    transfer_.Abort("Cancelled");
    state_ = State::Cancelled;
  } else if (!transfer_.keepWaiting()) {
    const HttpResponse& response = transfer_.response();
    if (response.failed())
      AnalyticControl::RecordCustomException(std::to_string(response.status), failureReason_, url_);
    state_ = State::Ended;
  }
  return state_ == State::Running;
}

std::string ByteDownload::TakeBytes() {
  if (state_ == State::Running) throw std::logic_error("A ByteDownload must be awaited before its bytes are taken.");
  if (state_ == State::Cancelled) throw DownloadCancelled();
  if (transfer_.response().failed()) throw DownloadError(transfer_.response().error);
  // The body is moved out of the transfer, so take it once.
  return std::move(transfer_.response().body);
}

}  // namespace Orvane
