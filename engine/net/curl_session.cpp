/*
 * Runs HTTP exchanges side by side on one libcurl multi handle. Begin wraps a job in an Exchange,
 * which sets up an easy handle and joins it to the multi handle. Advance then moves the transfers
 * on, hands each ended one its result, and drops those that are done or cancelled. A job goes back
 * to the main thread through its isDone flag, so that flag is set only after the response is
 * complete.
 */
#include "engine/net/curl_session.h"

#include <algorithm>
#include <string_view>

#include "engine/core/format.h"
#include "engine/net/curl_library.h"

namespace Engine {
namespace {

// How long a new job, a cancellation or the shutdown may go unnoticed while other exchanges are in flight.
constexpr int kPollMilliseconds = 10;
constexpr long kMostRedirects = 16;
constexpr const char* kProtocols = "http,https";

CurlLibrary curl;

// Either would cut a text short, or smuggle in a header of its own.
bool HasLineBreakOrZero(std::string_view text) { return text.find_first_of({"\r\n\0", 3}) != text.npos; }

bool IsWellFormed(const HttpRequest& request) {
  return !HasLineBreakOrZero(request.url) && std::ranges::none_of(request.headers, [](const auto& header) {
    return HasLineBreakOrZero(header.first) || HasLineBreakOrZero(header.second);
  });
}

// The flag comes last: once it is set, the main thread may move the response away.
void Fail(HttpJob& job, std::string error) {
  job.response.error = std::move(error);
  job.response.body = {};
  job.isDone = true;
}

}  // namespace

class CurlSession::Exchange {
 public:
  Exchange(CURLM* multi, std::shared_ptr<HttpJob> job) : multi_(multi), job_(std::move(job)) {}
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  // The easy handle has to leave the multi handle before it is cleaned up, and the header list is
  // freed only after the handle that points to it.
  ~Exchange() {
    curl.curl_multi_remove_handle(multi_, easy_);
    curl.curl_easy_cleanup(easy_);
    curl.curl_slist_free_all(headers_);
  }

  void Begin() {
    if (!IsWellFormed(job_->request)) return Fail(*job_, "Malformed address or header");
    const bool hasBegun = SetPolicy() && SetRequest() && curl.curl_multi_add_handle(multi_, easy_) == CURLM_OK;
    if (!hasBegun) Fail(*job_, "Cannot begin the transfer");
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl.curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    job_->response.status = static_cast<int>(status);
    // The status is judged before the transfer's own result, so a 404 whose body was also cut off
    // is still reported as an HTTP error.
    if (status >= 400) return Fail(*job_, Format("{0} HTTP error", status));
    if (isTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) return Fail(*job_, "The body is too large");
    if (result != CURLE_OK) return Fail(*job_, curl.curl_easy_strerror(result));
    job_->isDone = true;
  }

  bool isOver() const { return job_->isDone || job_->isCancelled; }
  const CURL* easy() const { return easy_; }

 private:
  template <class Value>
  bool Set(CURLoption option, Value value) {
    return curl.curl_easy_setopt(easy_, option, value) == CURLE_OK;
  }

  bool SetPolicy() {
    return Set(CURLOPT_PROTOCOLS_STR, kProtocols) && Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) &&
           Set(CURLOPT_FOLLOWLOCATION, 1L) && Set(CURLOPT_MAXREDIRS, kMostRedirects) &&
           Set(CURLOPT_SSL_VERIFYPEER, 1L) && Set(CURLOPT_SSL_VERIFYHOST, 2L) && Set(CURLOPT_NOSIGNAL, 1L) &&
           Set(CURLOPT_QUICK_EXIT, 1L);  // a cancellation does not wait for a name lookup
  }

  bool SetRequest() {
    const HttpRequest& request = job_->request;
    AddHeader("Expect:");  // no 100-continue handshake
    // To libcurl "Name:" means leave this header out, while "Name;" sends it with an empty value.
    for (const auto& [name, value] : request.headers) AddHeader(value.empty() ? name + ';' : name + ": " + value);
    // libcurl keeps a pointer to the form body instead of a copy. The job's request is const and
    // outlives the handle, so the pointer stays good. The body is percent-encoded, so it holds no
    // zero byte that would end it early.
    return Set(CURLOPT_URL, request.url.c_str()) &&
           Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.largestBody)) &&
           Set(CURLOPT_HTTPHEADER, headers_) && Set(CURLOPT_WRITEFUNCTION, &Receive) && Set(CURLOPT_WRITEDATA, this) &&
           (!request.form || Set(CURLOPT_POSTFIELDS, request.form->body().c_str()));
  }

  void AddHeader(const std::string& line) { headers_ = curl.curl_slist_append(headers_, line.c_str()); }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    std::string& body = exchange.job_->response.body;
    // With a limit of 10 and 8 bytes held, a piece of 3 exceeds the 2 left. Returning 0 makes
    // libcurl end the transfer with a write error, and the flag lets Finish name the real cause.
    // The subtraction cannot wrap, since the body grows only past this check.
    exchange.isTooLarge_ = count > exchange.job_->request.largestBody - body.size();
    if (exchange.isTooLarge_) return 0;
    body.append(bytes, count);
    return count;
  }

  CURLM* const multi_;
  const std::shared_ptr<HttpJob> job_;
  CURL* const easy_ = curl.curl_easy_init();
  curl_slist* headers_ = nullptr;
  bool isTooLarge_ = false;
};

CurlSession::CurlSession() {
  if (curl.Open() && curl.curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl.curl_multi_init();
}

CurlSession::~CurlSession() {
  if (!multi_) return;
  // The exchanges detach themselves from the multi handle as they go, so they must go before it
  // does.
  exchanges_.clear();
  curl.curl_multi_cleanup(multi_);
  curl.curl_global_cleanup();
}

void CurlSession::Begin(std::shared_ptr<HttpJob> job) {
  if (!multi_) return Fail(*job, "There is no HTTP client");
  if (!job->isCancelled) exchanges_.emplace_back(std::make_unique<Exchange>(multi_, std::move(job)))->Begin();
}

void CurlSession::Advance() {
  // Without a multi handle no exchange is ever added, so this also keeps a null handle from
  // reaching libcurl.
  if (isIdle()) return;
  int running = 0;
  curl.curl_multi_perform(multi_, &running);
  FinishEnded();
  // This also clears exchanges that failed in Begin, which stay in the list until now.
  std::erase_if(exchanges_, [](const auto& exchange) { return exchange->isOver(); });
  if (!isIdle()) curl.curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
}

void CurlSession::FinishEnded() {
  int remaining = 0;
  // Exchanges are only marked here and erased afterwards, because removing a handle would
  // invalidate the message that is being read.
  while (const CURLMsg* message = curl.curl_multi_info_read(multi_, &remaining)) {
    for (const auto& exchange : exchanges_) {
      if (message->msg == CURLMSG_DONE && exchange->easy() == message->easy_handle) {
        exchange->Finish(message->data.result);
      }
    }
  }
}

}  // namespace Engine
