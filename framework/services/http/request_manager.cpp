/*
 * Sets up Request components on the singleton's object and collects their round-trip times. The
 * short overloads fill in defaults and pass on to the longest one of their name, which calls
 * Create. A Request does not start until the next frame, so settings chained after Create still
 * count. Request::Deliver adds to the shared latency list through AddLatency, and GetLatency
 * empties it.
 */
#include "framework/services/http/request_manager.h"

using namespace Engine;

namespace Orvane {
namespace {

using ResponseType = Request::ResponseType;

// Request counts an attempt before comparing, so the first failure tests 1 < 0 and is final. With
// a retry question set, Offline and RequestTimeout are still asked about.
constexpr int kSingleAttempt = 0;
constexpr int kBundleAttempts = 3;

template <class Answer>
const Answer& Unwrap(const Request::Answer& answer) {
  // A JSON answer is held by pointer, but its callback takes the object itself. The pointer is
  // never null here, since Request::Decode fails the request instead of passing on a null one.
  if constexpr (std::is_same_v<Answer, nlohmann::json>) {
    return *std::get<std::shared_ptr<const nlohmann::json>>(answer);
  } else {
    // Throws std::bad_variant_access when Answer is not the type that the response type produces.
    return std::get<Answer>(answer);
  }
}

// `type` and Answer must agree: std::string for Byte and Text, nlohmann::json for Json, and a
// shared pointer for bundles and textures. The compiler does not check this pairing.
template <class Answer>
Request& Create(ResponseType type, Request::HttpMethod method, std::string url, RequestManager::Form data, int retry,
                RequestManager::Callbacks<Answer> callbacks) {
  // Request knows only the variant, so this wrapper unpacks it into the type that the caller's
  // callback expects.
  const auto onAnswer = [onSuccess = std::move(callbacks.onSuccess)](const Request::Answer& answer) {
    onSuccess(Unwrap<Answer>(answer));
  };
  return RequestManager::CreateRequest()
      .SetResponseType(type)
      .SetHttpMethod(method)
      .SetUrl(std::move(url))
      .SetFormData(std::move(data))
      .SetRetryLimit(retry)
      .SetRetryConfirmCallback(std::move(callbacks.onRetryConfirm))
      .SetFailureCallback(std::move(callbacks.onFailure))
      .SetSuccessCallback({Owner::Process(), onAnswer});
}

}  // namespace

// The Request destroys itself once it has answered, so the returned reference must not be kept
// beyond that.
Request& RequestManager::CreateRequest() { return instance().sceneObject().AddComponent<Request>(); }

Request& RequestManager::GetAssetBundle(std::string url, int version, BundleCallbacks callbacks) {
  // The version is read only when the body is decoded, so setting it after Create is in time.
  return Create(ResponseType::AssetBundle, HttpMethod::Get, std::move(url), {}, kBundleAttempts, std::move(callbacks))
      .SetCacheVersion(version);
}

void RequestManager::GetByte(std::string url, TextCallbacks callbacks) {
  GetByte(HttpMethod::Get, std::move(url), std::move(callbacks));
}
void RequestManager::GetByte(HttpMethod method, std::string url, TextCallbacks callbacks) {
  GetByte(method, std::move(url), std::nullopt, std::move(callbacks));
}
void RequestManager::GetByte(HttpMethod method, std::string url, Form data, TextCallbacks callbacks) {
  GetByte(method, std::move(url), std::move(data), kSingleAttempt, std::move(callbacks));
}
// Returns no Request, so unlike with GetText the caller gets no handle to Kill; only a retry
// question passes one.
void RequestManager::GetByte(HttpMethod method, std::string url, Form data, int retry, TextCallbacks callbacks) {
  Create(ResponseType::Byte, method, std::move(url), std::move(data), retry, std::move(callbacks));
}

void RequestManager::GetTexture(std::string url, TextureCallbacks callbacks) {
  GetTexture(HttpMethod::Get, std::move(url), std::move(callbacks));
}
void RequestManager::GetTexture(HttpMethod method, std::string url, TextureCallbacks callbacks) {
  GetTexture(method, std::move(url), std::nullopt, std::move(callbacks));
}
void RequestManager::GetTexture(HttpMethod method, std::string url, Form data, TextureCallbacks callbacks) {
  GetTexture(method, std::move(url), std::move(data), kSingleAttempt, std::move(callbacks));
}
void RequestManager::GetTexture(HttpMethod method, std::string url, Form data, int retry, TextureCallbacks callbacks) {
  Create(ResponseType::Texture, method, std::move(url), std::move(data), retry, std::move(callbacks));
}

Request& RequestManager::GetText(std::string url, TextCallbacks callbacks) {
  return GetText(HttpMethod::Get, std::move(url), std::move(callbacks));
}
Request& RequestManager::GetText(HttpMethod method, std::string url, TextCallbacks callbacks) {
  return GetText(method, std::move(url), std::nullopt, std::move(callbacks));
}
Request& RequestManager::GetText(HttpMethod method, std::string url, Form data, TextCallbacks callbacks) {
  return GetText(method, std::move(url), std::move(data), kSingleAttempt, std::move(callbacks));
}
Request& RequestManager::GetText(HttpMethod method, std::string url, Form data, int retry, TextCallbacks callbacks) {
  return Create(ResponseType::Text, method, std::move(url), std::move(data), retry, std::move(callbacks));
}

void RequestManager::GetJson(std::string url, JsonCallbacks callbacks) {
  GetJson(std::move(url), std::nullopt, std::move(callbacks));
}
void RequestManager::GetJson(std::string url, Form data, JsonCallbacks callbacks) {
  GetJson(std::move(url), std::move(data), false, std::move(callbacks));
}
void RequestManager::GetJson(std::string url, Form data, bool secure, JsonCallbacks callbacks) {
  // Get holds only without a form: SetFormData turns the exchange into a Post when there is one.
  GetJson(HttpMethod::Get, std::move(url), std::move(data), secure, kSingleAttempt, std::move(callbacks));
}
void RequestManager::GetJson(HttpMethod method, std::string url, Form data, bool secure, int retry,
                             JsonCallbacks callbacks) {
  GetJson(method, std::move(url), std::move(data), HttpHeaders(), secure, retry, std::move(callbacks));
}
void RequestManager::GetJson(std::string url, Form data, HttpHeaders headers, bool secure, JsonCallbacks callbacks) {
  // With Post and no form, Request::WrapInEnvelope makes one from the current time, so there is
  // always a body to send.
  GetJson(HttpMethod::Post, std::move(url), std::move(data), std::move(headers), secure, kSingleAttempt,
          std::move(callbacks));
}
void RequestManager::GetJson(HttpMethod method, std::string url, Form data, HttpHeaders headers, bool secure, int retry,
                             JsonCallbacks callbacks) {
  // Secure mode has to be set before the Request starts, because the form is sealed then and not
  // again for a retry.
  Create(ResponseType::Json, method, std::move(url), std::move(data), retry, std::move(callbacks))
      .SetHeaders(std::move(headers))
      .SetSecureMode(secure);
}

void RequestManager::AddLatency(const std::string& url, int reqTimeUTC, float latency, int reqTimeServerUTC) {
  // Fields go in LatencyInfo's order, with the server time ahead of the latency. Seconds become
  // whole milliseconds, rounded down: 0.2509 is stored as 250. While recording is on, the list
  // grows until GetLatency is called.
  if (useRecordRTT) latencyList_.push_back({url, reqTimeUTC, reqTimeServerUTC, FloorToInt(latency * 1000)});
}

std::string RequestManager::GetLatency() {
  std::string text;
  // Swapping in an empty list makes each record appear in one report only.
  for (const LatencyInfo& info : std::exchange(latencyList_, {})) {
    // `text` is empty only before the first record, so two records give "first@second" and no
    // records give an empty string.
    text.append(text.empty() ? "" : "@").append(info.ToString());
  }
  return text;
}

}  // namespace Orvane
