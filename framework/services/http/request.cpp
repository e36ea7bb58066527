/*
 * Carries one HTTP exchange from its form to its callback. Start numbers it and wraps the form
 * once, then ProcRequest makes an attempt, decodes the body and hands it to Deliver. Transfer
 * failures go through ProcError, which retries, asks the caller or gives up, while unreadable JSON
 * and error answers fail at once. Success and failure both finish in Kill, after which the object
 * must not be used.
 */
#include "framework/services/http/request.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/foundation/platform/time_util.h"
#include "framework/foundation/reflection/json_dict_extension.h"
#include "framework/foundation/tasks/routine_util.h"
#include "framework/foundation/text/convert_util.h"
#include "framework/services/http/request_manager.h"
#include "framework/services/http/untrusted_json.h"

using namespace Engine;

namespace Orvane {
namespace {

using HttpError = Request::HttpError;
using JsonAnswer = std::shared_ptr<const nlohmann::json>;

constexpr int kLastRequestId = 1000;

// The code texts of the failures that no transfer describes.
constexpr std::string_view kUnknown = "0";
constexpr std::string_view kOffline = "1";
constexpr std::string_view kTimedOut = "408";

// "11/14/2023 22:13:20"
std::string UtcNowText() {
  using namespace std::chrono;
  const auto now = floor<seconds>(TimeUtil::UtcNow());
  const year_month_day date(floor<days>(now));
  const hh_mm_ss time(now - floor<days>(now));
  return Format("{0:00}/{1:00}/{2:0000} {3:00}:{4:00}:{5:00}", unsigned(date.month()), unsigned(date.day()),
                int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

// A short text without "http" is refused before any transfer: 9 characters fail, 10 pass.
bool CouldBeAddress(const std::string& url) { return url.starts_with("http") || url.size() > 9; }

// A login before the host, or a token in the query, has no place in the log.
std::string WithoutSecrets(std::string_view url) {
  const size_t scheme = url.find("://");
  const size_t start = scheme == url.npos ? 0 : scheme + 3;
  // The search stops at the first "/", "?" or "#", so an "@" in the path is not taken for a login;
  // the last "@" counts, so a password may hold one. From "u:p@host/a?t=1" the first 4 characters
  // go, then the query, leaving "host/a".
  const size_t login = url.substr(0, url.find_first_of("/?#", start)).rfind('@');
  std::string plain(url);
  if (login != url.npos && login >= start) plain.erase(start, login + 1 - start);
  return plain.substr(0, plain.find_first_of("?#"));
}

std::string_view CodeTextOf(const HttpResponse& failure) {
  // Tested first, so a transfer that timed out because the connection was lost counts as offline.
  if (!PlatformUtil::CanUseInternet()) return kOffline;
  const bool timedOut = failure.timedOut || failure.status == static_cast<int>(HttpError::RequestTimeout);
  return timedOut ? kTimedOut : failure.error;
}

// Reads the code from the first three characters: "503 Busy" gives ServiceUnavailable, while "404
// Not Found", which HttpError does not list, and a text without a number both give
// InternalServerError.
HttpError ErrorOf(std::string_view codeText) {
  const auto code = static_cast<HttpError>(ParseInt(codeText.substr(0, 3)).value_or(-1));
  return EnumName(code).empty() ? HttpError::InternalServerError : code;
}

int ServerTimeOf(const nlohmann::json& answer) {
  return ParseInt(JsonDictExtension::GetString(answer, "_tm")).value_or(0);
}

}  // namespace

// Without a form the method stays as it was. The method itself is not passed to the transfer: it
// only makes WrapInEnvelope supply a form when a Post has none.
Request& Request::SetFormData(std::optional<HttpForm> formData) {
  if (formData) method_ = HttpMethod::Post;
  return Set(formData_, std::move(formData));
}

void Request::Start() {
  // Ids run up to 1000, go on with 0 and then 1, so they repeat in a long session.
  REQ_ID = REQ_ID < kLastRequestId ? REQ_ID + 1 : 0;
  reqId_ = REQ_ID;
  retryCount = 0;
  WrapInEnvelope();
  StartRoutine(ProcRequest());
}

// Runs once per exchange, so retries send the same envelope. The id is added before sealing and is
// therefore encrypted too. `sealed` must be computed before emplace, which discards the form it is
// made from. A Get without a form gets no envelope.
void Request::WrapInEnvelope() {
  if (method_ == HttpMethod::Post && !formData_) formData_.emplace().AddField("_now", UtcNowText());
  if (!formData_) return;
  formData_->AddField("ZRI", std::to_string(reqId_));
  if (!secure_) return;
  const std::string sealed = ConvertUtil::EncryptData(formData_->body());
  formData_.emplace().AddField("_E", "1").AddField("_H", HttpForm::kContentType).AddField("_P", sealed);
}

Routine Request::ProcRequest() {
  // Counted before the checks, so an attempt that is refused offline uses up the limit as well.
  ++retryCount;
  if (!PlatformUtil::CanUseInternet()) co_return ProcError(kOffline);
  if (!CouldBeAddress(url_)) co_return ProcError(kUnknown);

  BeginTransfer();
  co_yield *www_;
  HttpResponse response = std::move(www_->response());
  www_.reset();
  if (response.failed()) co_return ProcError(CodeTextOf(response));

  const std::optional<Answer> answer = Decode(std::move(response));
  // Decode has already started a retry, asked the caller or killed the request, so nothing more
  // may happen here.
  if (!answer) co_return;
  if (responseType_ == ResponseType::Json) co_yield RoutineUtil::waitForEndOfFrame;
  Deliver(*answer);
}

// A frame later, so that attempts which fail at once can neither nest nor hold up a frame.
Routine Request::ProcRetry() {
  co_yield NextFrame();
  co_yield ProcRequest();
}

void Request::BeginTransfer() {
  // Set before timeout() is called below, which gives a font bundle 120 seconds instead of 87.
  // ProcError also reads it, and then makes no further attempt.
  isFontBundle_ = url_.find("/font/") != std::string::npos;
  reqTimeUTC_ = TimeUtil::GetTimeStamp();
  reqTime_ = Time::realtimeSinceStartup();
  // Textures and asset bundles are fetched without the form, even when one was set.
  const bool sendsForm = responseType_ != ResponseType::Texture && responseType_ != ResponseType::AssetBundle;
  www_.emplace(HttpRequest{url_, sendsForm ? formData_ : std::nullopt, headers_, largestBody_}, timeout());
}

int Request::timeout() const {
  if (responseType_ != ResponseType::AssetBundle) return TIME_OUT;
  return isFontBundle_ ? TIME_OUT_FONT_BUNDLE : TIME_OUT_BUNDLE;
}

// Gives nothing for a body that cannot be decoded, whose failure is then under way.
std::optional<Request::Answer> Request::Decode(HttpResponse response) {
  std::string& body = response.body;
  if (responseType_ == ResponseType::AssetBundle) {
    return std::make_shared<AssetBundle>(AssetBundle{url_, cache_, std::move(body)});
  } else if (responseType_ == ResponseType::Byte) {
    return std::move(body);
  } else if (responseType_ == ResponseType::Texture) {
    if (std::shared_ptr<Texture> texture = Texture::Decode(body)) return texture;
    // Goes through ProcError and may be retried, unlike unreadable JSON, which is final.
    ProcError("The body is no image");
  } else if (body.empty()) {
    ProcError(kUnknown);
  } else if (responseType_ == ResponseType::Text) {
    return std::string(Trim(body));
  } else {
    if (JsonAnswer json = DecodeJson(Trim(body))) return json;
    ProcParseError();
  }
  return std::nullopt;
}

JsonAnswer Request::DecodeJson(std::string_view body) const {
  try {
    const std::string text = secure_ ? ConvertUtil::DecryptData(body) : std::string(body);
    // Only an object is accepted; an array or a bare value gives null, as a failed decryption
    // does.
    return text.starts_with('{') ? ParseUntrustedObject(text) : nullptr;
  } catch (const FormatException&) {
    return nullptr;
  } catch (const CryptographicException&) {
    return nullptr;
  }
}

void Request::Deliver(const Answer& answer) {
  const nlohmann::json* json = responseType_ == ResponseType::Json ? std::get<JsonAnswer>(answer).get() : nullptr;
  // Counted from the start of the latest attempt. For JSON it includes decoding and the wait for
  // the end of the frame.
  const auto latency = static_cast<float>(Time::realtimeSinceStartup() - reqTime_);
  RequestManager::AddLatency(url_, reqTimeUTC_, latency, json ? ServerTimeOf(*json) : 0);

  // The server's own error answer is final: it skips ProcError, so neither a retry nor a question
  // follows.
  if (json && json->contains("error")) {
    const bool isUnauthorized = JsonDictExtension::GetString(*json, "error") == "1";
    return Fail(isUnauthorized ? HttpError::Unauthorized : HttpError::InternalServerError);
  }
  onSuccess_.Take()(answer);
  Kill();
}

void Request::ProcError(std::string_view codeText) {
  LogFailure("ProcError");
  errorDescription = Trim(codeText);
  error = ErrorOf(errorDescription);

  const bool isRefusal = error == HttpError::Unauthorized || error == HttpError::Forbidden;
  const bool isAlwaysAsked = onRetryConfirm_ && (error == HttpError::Offline || error == HttpError::RequestTimeout);
  // With a limit of 3, the first and second failures leave attempts (1 < 3, 2 < 3) and the third
  // does not.
  const bool hasAttemptsLeft = retryLimit_ == kNoRetryLimit || retryCount < retryLimit_;
  if (isFontBundle_ || isRefusal || !(isAlwaysAsked || hasAttemptsLeft)) {
    Fail(error);
  } else if (onRetryConfirm_) {
    // Set before asking, because the callback may call Retry at once, and Retry ignores an answer
    // while this is false.
    awaitsConfirmation_ = true;
    onRetryConfirm_(*this);
  } else {
    StartRoutine(ProcRetry());
  }
}

void Request::ProcParseError() {
  LogFailure("ProcParseError");
  Fail(HttpError::InternalServerError);
}

void Request::LogFailure(std::string_view operation) const {
  Log::Warning("[ORVANE::Request] {0}(id={1}):: url = {2}", operation, reqId_, WithoutSecrets(url_));
}

void Request::Retry(bool forceRetry) {
  // Closes the question, so a second answer cannot start another attempt.
  if (!std::exchange(awaitsConfirmation_, false)) return;
  if (!forceRetry) return Fail(error);

  // The first attempt may have reached the server after all, and these let it tell.
  if (formData_ && error == HttpError::RequestTimeout && retryCount == 1) {
    // Copied now, since the next BeginTransfer overwrites both times. The check for the first
    // attempt keeps the fields from being added twice.
    formData_->AddField("FZE", "1")
        .AddField("FZERT", NumberText(static_cast<float>(reqTime_)))
        .AddField("FZEUT", std::to_string(reqTimeUTC_));
  }
  StartRoutine(ProcRetry());
}

// Kill comes last, so the callback can still read `error` and `errorDescription` on the request.
void Request::Fail(HttpError code) {
  onFailure_.Take()(code);
  Kill();
}

void Request::Kill() {
  StopAllRoutines();
  setEnabled(false);  // or one that has not started yet would still send itself
  www_.reset();
  awaitsConfirmation_ = false;
  onRetryConfirm_ = {};
  onFailure_ = {};
  onSuccess_ = {};
  SceneObject::DestroyComponent(*this);
}

}  // namespace Orvane
