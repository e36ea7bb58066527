#pragma once

#include <nlohmann/json_fwd.hpp>

#include <variant>

#include "engine/core/callback.h"
#include "engine/net/asset_bundle.h"
#include "engine/net/http_transfer.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Texture;
}

namespace Orvane {

// One HTTP exchange: its envelope, its attempts and the decoding of its answer. RequestManager makes it; it sends
// itself at the start of the next frame, answers at most once and then destroys itself.
class Request : public Engine::Behaviour {
 public:
  enum class HttpMethod { Get, Post };
  enum class ResponseType { AssetBundle, Byte, Texture, Text, Json };
  enum class HttpError {
    Unknown = 0,
    Offline = 1,
    Maintenance = 2,
    Unauthorized = 401,
    Forbidden = 403,
    RequestTimeout = 408,
    InternalServerError = 500,
    ServiceUnavailable = 503
  };

  // By the response type; bytes and text are both std::string.
  using Answer = std::variant<std::shared_ptr<Engine::AssetBundle>, std::string, std::shared_ptr<Engine::Texture>,
                              std::shared_ptr<const nlohmann::json>>;

  // In seconds.
  static constexpr int TIME_OUT = 37;
  static constexpr int TIME_OUT_BUNDLE = 87;
  static constexpr int TIME_OUT_FONT_BUNDLE = 120;

  static constexpr int kNoRetryLimit = -1;

  static int getLastRequestID() { return REQ_ID; }

  // The most attempts in all.
  Request& SetRetryLimit(int retryLimit) { return Set(retryLimit_, retryLimit); }
  Request& SetHttpMethod(HttpMethod method) { return Set(method_, method); }
  // Encrypts the form, and decrypts a JSON answer.
  Request& SetSecureMode(bool secure) { return Set(secure_, secure); }
  Request& SetResponseType(ResponseType responseType) { return Set(responseType_, responseType); }
  Request& SetUrl(std::string url) { return Set(url_, std::move(url)); }
  // A form makes it a POST.
  Request& SetFormData(std::optional<Engine::HttpForm> formData);
  Request& SetHeaders(Engine::HttpHeaders headers) { return Set(headers_, std::move(headers)); }
  Request& SetCacheVersion(int version) { return Set(cache_, version); }
  // In bytes: a longer answer fails the transfer.
  Request& SetLargestBody(size_t largestBody) { return Set(largestBody_, largestBody); }

  // Asked in place of every automatic retry, and after every Offline or RequestTimeout. It answers, at once or later
  // through a Ref, with Retry.
  Request& SetRetryConfirmCallback(Engine::Callback<Request&> ask) { return Set(onRetryConfirm_, std::move(ask)); }
  Request& SetFailureCallback(Engine::Callback<HttpError> onFailure) { return Set(onFailure_, std::move(onFailure)); }
  Request& SetSuccessCallback(Engine::Callback<const Answer&> onSuccess) {
    return Set(onSuccess_, std::move(onSuccess));
  }

  // Another attempt, or the final failure. It does nothing unless the question is open.
  void Retry(bool forceRetry);

  // Ends the exchange without a callback.
  void Kill();

  int retryCount = 0;  // attempts so far
  HttpError error = HttpError::Unknown;
  std::string errorDescription;

 private:
  template <class Value>
  Request& Set(Value& field, Value value) {
    field = std::move(value);
    return *this;
  }

  void Start() override;
  void WrapInEnvelope();

  Engine::Routine ProcRequest();
  Engine::Routine ProcRetry();
  void BeginTransfer();
  int timeout() const;
  std::optional<Answer> Decode(Engine::HttpResponse response);
  std::shared_ptr<const nlohmann::json> DecodeJson(std::string_view body) const;
  void Deliver(const Answer& answer);

  void ProcError(std::string_view codeText);
  void ProcParseError();
  void LogFailure(std::string_view operation) const;
  void Fail(HttpError code);

  static inline int REQ_ID = 0;

  int reqId_ = 0;
  int retryLimit_ = 3;
  int reqTimeUTC_ = 0;
  double reqTime_ = 0;
  HttpMethod method_ = HttpMethod::Get;
  bool secure_ = false;
  ResponseType responseType_ = ResponseType::AssetBundle;
  std::string url_;
  std::optional<Engine::HttpForm> formData_;
  Engine::HttpHeaders headers_;
  int cache_ = 0;
  size_t largestBody_ = Engine::HttpRequest().largestBody;
  bool isFontBundle_ = false;
  std::optional<Engine::HttpTransfer> www_;
  Engine::Callback<Request&> onRetryConfirm_;
  Engine::Callback<HttpError> onFailure_;
  Engine::Callback<const Answer&> onSuccess_;
  bool awaitsConfirmation_ = false;
};

}  // namespace Orvane

template <>
struct Engine::EnumCandidates<Orvane::Request::HttpError> {
  using Values = std::integer_sequence<int, 0, 1, 2, 401, 403, 408, 500, 503>;
};
