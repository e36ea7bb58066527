#pragma once

#include "framework/foundation/singletons/singleton_mb.h"
#include "framework/services/http/latency_info.h"
#include "framework/services/http/request.h"

namespace Orvane {

// Makes the HTTP exchanges, which live on its object and so outlast scenes. Unless an operation takes `retry`, the
// most attempts in all, it tries once; asset bundles get three attempts.
class RequestManager : public SingletonMB<RequestManager> {
 public:
  using HttpMethod = Request::HttpMethod;
  using Form = std::optional<Engine::HttpForm>;

  // Any of them may be left out.
  template <class Answer>
  struct Callbacks {
    Engine::Callback<const Answer&> onSuccess;
    Engine::Callback<Request::HttpError> onFailure;
    Engine::Callback<Request&> onRetryConfirm;
  };
  using BundleCallbacks = Callbacks<std::shared_ptr<Engine::AssetBundle>>;
  using TextCallbacks = Callbacks<std::string>;
  using TextureCallbacks = Callbacks<std::shared_ptr<Engine::Texture>>;
  using JsonCallbacks = Callbacks<nlohmann::json>;

  static Request& CreateRequest();

  static Request& GetAssetBundle(std::string url, int version, BundleCallbacks callbacks);

  static void GetByte(std::string url, TextCallbacks callbacks);
  static void GetByte(HttpMethod method, std::string url, TextCallbacks callbacks);
  static void GetByte(HttpMethod method, std::string url, Form data, TextCallbacks callbacks);
  static void GetByte(HttpMethod method, std::string url, Form data, int retry, TextCallbacks callbacks);

  static void GetTexture(std::string url, TextureCallbacks callbacks);
  static void GetTexture(HttpMethod method, std::string url, TextureCallbacks callbacks);
  static void GetTexture(HttpMethod method, std::string url, Form data, TextureCallbacks callbacks);
  static void GetTexture(HttpMethod method, std::string url, Form data, int retry, TextureCallbacks callbacks);

  static Request& GetText(std::string url, TextCallbacks callbacks);
  static Request& GetText(HttpMethod method, std::string url, TextCallbacks callbacks);
  static Request& GetText(HttpMethod method, std::string url, Form data, TextCallbacks callbacks);
  static Request& GetText(HttpMethod method, std::string url, Form data, int retry, TextCallbacks callbacks);

  static void GetJson(std::string url, JsonCallbacks callbacks);
  static void GetJson(std::string url, Form data, JsonCallbacks callbacks);
  static void GetJson(std::string url, Form data, bool secure, JsonCallbacks callbacks);
  static void GetJson(HttpMethod method, std::string url, Form data, bool secure, int retry, JsonCallbacks callbacks);
  // A POST even without a form.
  static void GetJson(std::string url, Form data, Engine::HttpHeaders headers, bool secure, JsonCallbacks callbacks);
  static void GetJson(HttpMethod method, std::string url, Form data, Engine::HttpHeaders headers, bool secure,
                      int retry, JsonCallbacks callbacks);

  // Recorded only with `useRecordRTT`. `latency` is in seconds.
  static void AddLatency(const std::string& url, int reqTimeUTC, float latency, int reqTimeServerUTC);
  // The records since the last call, joined by "@".
  static std::string GetLatency();

  static inline bool useRecordRTT = false;

 private:
  static inline std::vector<LatencyInfo> latencyList_;
};

}  // namespace Orvane
