#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/net/http_message.h"
#include "framework/services/http/byte_download.h"

namespace Engine {
class TextureImage;
}

namespace Orvane {

// The everyday HTTP calls: one attempt each, and null or false for any failure. What a callback receives is valid only
// during the call.
class RequestUtil {
 public:
  using Form = std::optional<Engine::HttpForm>;
  using JsonCallback = Engine::Callback<const nlohmann::json*>;
  using TextCallback = Engine::Callback<const std::string*>;
  using TextureWidget = Engine::Ref<Engine::TextureImage>;

  // A file in the folder `path`, by default the data folder, named by the MD5 of `url`.
  static std::string GetCacheFilepath(const std::string& url, const std::string& path = {});
  static bool IsCached(const std::string& url);
  static bool IsCachedFile(const std::string& filename);

  // A POST to the game server. An answer with an "error" key is a failure.
  static void Api(const std::string& url, Form data, Engine::HttpHeaders headers, bool secure, JsonCallback callback);
  static void Api(const std::string& url, Form data, Engine::HttpHeaders headers, JsonCallback callback);
  static void Api(const std::string& url, Form data, bool secure, JsonCallback callback);
  static void Api(const std::string& url, Form data, JsonCallback callback);

  // These three report their failures to analytics.
  static void Byte(const std::string& url, TextCallback callback);
  static ByteDownload ByteAsync(const std::string& url);
  static ByteDownload ByteAsync(const std::string& url, std::stop_token ct);

  // From the local file that `url` names, else from the cache file, which never expires, else from the server, which
  // fills the cache file. A file answers before the call returns. An empty `cacheFilepath` means no cache. A text of
  // more than `largestText` bytes, in a file or an answer, is not read, and fails the call.
  static void Text(const std::string& url, TextCallback callback);
  static void Text(const std::string& url, const std::string& cacheFilepath, TextCallback callback,
                   size_t largestText = Engine::HttpRequest().largestBody);
  static void Texture(const std::string& url, TextureWidget uiTexture, Engine::Callback<bool> callback);
  static void Texture(const std::string& url, const std::string& cacheFilepath, TextureWidget uiTexture,
                      Engine::Callback<bool> callback);
};

}  // namespace Orvane
