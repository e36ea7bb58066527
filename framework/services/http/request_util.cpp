#include "framework/services/http/request_util.h"

#include <filesystem>
#include <system_error>

#include "engine/storage/files.h"
#include "engine/ui/widgets/texture_image.h"
#include "framework/foundation/text/convert_util.h"
#include "framework/services/analytics/analytic_control.h"
#include "framework/services/http/request_manager.h"

using namespace Engine;

namespace Orvane {
namespace {

using HttpError = Request::HttpError;
using TextCallback = RequestUtil::TextCallback;
using TextureWidget = RequestUtil::TextureWidget;

// An exchange goes on without whoever asked for it, so that it still fills the cache and reports its failure.
template <class Argument, class Function>
Callback<Argument> Always(Function function) {
  return {Owner::Process(), std::move(function)};
}

template <class Result>
Callback<HttpError> FailWith(const Callback<Result>& callback) {
  return Always<HttpError>([callback](HttpError) { callback(Result()); });
}

// The file that answers in place of the server, if any.
std::optional<std::string> FindFile(const std::string& url, const std::string& cacheFilepath) {
  if (!url.starts_with("http") && Files::Exists(url)) return url;
  if (Files::Exists(cacheFilepath)) return cacheFilepath;
  return std::nullopt;
}

void WriteCache(const std::string& filepath, std::string_view content) {
  try {
    Files::Write(filepath, content);
  } catch (const std::system_error&) {
    // The answer is good all the same, and the next call downloads it again.
  }
}

bool IsLargerThan(const std::string& filepath, size_t size) {
  std::error_code unreadable;
  const uintmax_t fileSize = std::filesystem::file_size(filepath, unreadable);
  return !unreadable && fileSize > size;
}

void Text_LoadCache(const std::string& filepath, const TextCallback& callback) {
  const std::optional<std::string> text = Files::Read(filepath);
  callback(text ? &*text : nullptr);
}

void Text_RequestAndMakeCache(const std::string& url, const std::string& filepath, size_t largestText,
                              const TextCallback& callback) {
  const auto onText = [filepath, callback](const std::string& text) {
    if (!filepath.empty()) WriteCache(filepath, text);
    callback(&text);
  };
  RequestManager::GetText(url, {Always<const std::string&>(onText), FailWith(callback)}).SetLargestBody(largestText);
}

bool ShowImage(TextureWidget uiTexture, std::shared_ptr<Texture> image) {
  if (!uiTexture || !image) return false;
  uiTexture->setMainTexture(std::move(image));
  return true;
}

void Texture_LoadCache(const std::string& filepath, TextureWidget uiTexture, const Callback<bool>& callback) {
  callback(ShowImage(uiTexture, Texture::Decode(Files::Read(filepath).value_or(""))));
}

void Texture_RequestAndMakeCache(const std::string& url, const std::string& filepath, TextureWidget uiTexture,
                                 const Callback<bool>& callback) {
  const auto onImage = [filepath, uiTexture, callback](const std::shared_ptr<Texture>& image) {
    if (!filepath.empty()) WriteCache(filepath, image->EncodePng());
    callback(ShowImage(uiTexture, image));
  };
  RequestManager::GetTexture(url, {Always<const std::shared_ptr<Texture>&>(onImage), FailWith(callback)});
}

}  // namespace

std::string RequestUtil::GetCacheFilepath(const std::string& url, const std::string& path) {
  const std::string& folder = path.empty() ? Files::dataFolder() : path;
  return folder + (folder.ends_with('/') ? "" : "/") + ConvertUtil::MD5(url);
}

bool RequestUtil::IsCached(const std::string& url) { return url.starts_with("http") && IsCachedFile(url); }

bool RequestUtil::IsCachedFile(const std::string& filename) {
  return !filename.empty() && Files::Exists(GetCacheFilepath(filename));
}

void RequestUtil::Api(const std::string& url, Form data, HttpHeaders headers, bool secure, JsonCallback callback) {
  const auto onJson = [callback](const nlohmann::json& json) { callback(&json); };
  RequestManager::GetJson(url, std::move(data), std::move(headers), secure,
                          {Always<const nlohmann::json&>(onJson), FailWith(callback)});
}
void RequestUtil::Api(const std::string& url, Form data, HttpHeaders headers, JsonCallback callback) {
  Api(url, std::move(data), std::move(headers), false, std::move(callback));
}
void RequestUtil::Api(const std::string& url, Form data, bool secure, JsonCallback callback) {
  Api(url, std::move(data), HttpHeaders(), secure, std::move(callback));
}
void RequestUtil::Api(const std::string& url, Form data, JsonCallback callback) {
  Api(url, std::move(data), false, std::move(callback));
}

void RequestUtil::Byte(const std::string& url, TextCallback callback) {
  const auto onBytes = [callback](const std::string& bytes) { callback(&bytes); };
  const auto onFailure = [url, callback](HttpError error) {
    const std::string code = std::to_string(static_cast<int>(error));
    AnalyticControl::RecordCustomException(code, "RequestUtil.Byte: internal onFailure", url);
    callback(nullptr);
  };
  RequestManager::GetByte(url, {Always<const std::string&>(onBytes), Always<HttpError>(onFailure)});
}

ByteDownload RequestUtil::ByteAsync(const std::string& url) {
  return {url, std::stop_token(), "RequestUtil.ByteAsync1: internal onFailure"};
}

ByteDownload RequestUtil::ByteAsync(const std::string& url, std::stop_token ct) {
  return {url, std::move(ct), "RequestUtil.ByteAsync2: internal onFailure"};
}

void RequestUtil::Text(const std::string& url, TextCallback callback) {
  Text(url, GetCacheFilepath(url), std::move(callback));
}

void RequestUtil::Text(const std::string& url, const std::string& cacheFilepath, TextCallback callback,
                       size_t largestText) {
  if (const std::optional<std::string> file = FindFile(url, cacheFilepath)) {
    if (!IsLargerThan(*file, largestText)) return Text_LoadCache(*file, callback);
    if (*file != cacheFilepath) return callback(nullptr);  // a cache file that large is no cache
  }
  Text_RequestAndMakeCache(url, cacheFilepath, largestText, callback);
}

void RequestUtil::Texture(const std::string& url, TextureWidget uiTexture, Callback<bool> callback) {
  Texture(url, GetCacheFilepath(url), uiTexture, std::move(callback));
}

void RequestUtil::Texture(const std::string& url, const std::string& cacheFilepath, TextureWidget uiTexture,
                          Callback<bool> callback) {
  if (const std::optional<std::string> file = FindFile(url, cacheFilepath)) {
    return Texture_LoadCache(*file, uiTexture, callback);
  }
  Texture_RequestAndMakeCache(url, cacheFilepath, uiTexture, callback);
}

}  // namespace Orvane
