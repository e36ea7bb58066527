#include "framework/services/promotion/promotion_control.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

#include "engine/core/function_ref.h"
#include "engine/core/random.h"
#include "framework/foundation/math/math_util.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/foundation/reflection/json_dict_extension.h"
#include "framework/services/http/request_util.h"
#include "framework/services/http/untrusted_json.h"
#include "framework/state/files/streaming_asset_util.h"
#include "framework/state/store/encrypted_prefs.h"

using namespace Engine;

namespace Orvane {
namespace {

using Info = PromotionControl::Info;
using Infos = PromotionControl::Infos;

// Weights that add up to more are scaled down together, which keeps their sum well within an int.
constexpr int64_t kLargestWeightSum = 1 << 30;

// A feed lists a few games in a few kilobytes. A larger text is never read, so that decoding it, on the main thread,
// stays within a small part of a frame.
constexpr size_t kLargestFeed = 256 << 10;

std::string MarkKey(const std::string& appId) { return "_XP_" + appId; }

// The stored path is only as trustworthy as the save, and its tag can be made by anyone: it is removed only when it
// names a file of the request cache, which lies directly in the data folder under a digest of its address.
bool IsCacheFile(std::string_view filepath) {
  const std::string name = RequestUtil::GetCacheFilepath("");
  const std::string_view folder = std::string_view(name).substr(0, name.rfind('/') + 1);
  if (!filepath.starts_with(folder)) return false;
  const std::string_view digest = filepath.substr(folder.size());
  const auto isHexDigit = [](char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
  };
  return digest.size() == 32 && std::ranges::all_of(digest, isHexDigit);
}

void RememberFeed(const std::string& url, const std::string& cacheFilepath) {
  const std::string oldFilepath = EncryptedPrefs::GetString(PromotionControl::PROMOTION_CACHE);
  if (oldFilepath != cacheFilepath && IsCacheFile(oldFilepath)) StreamingAssetUtil::RemoveFile(oldFilepath);
  EncryptedPrefs::SetString(PromotionControl::PROMOTION_URL, url);
  EncryptedPrefs::SetString(PromotionControl::PROMOTION_CACHE, cacheFilepath);
}

size_t PickByWeight(const Infos& games) {
  int64_t sum = 0;
  for (const Info& game : games) sum += game->weight;
  const int64_t divisor = sum / kLargestWeightSum + 1;

  std::vector<int> weights;
  for (const Info& game : games) weights.push_back(std::max(1, static_cast<int>(game->weight / divisor)));
  const int index = MathUtil::RandomChoice(weights, std::reduce(weights.begin(), weights.end()));
  return std::clamp(index, 0, static_cast<int>(games.size()) - 1);
}

std::optional<Infos> Select(FunctionRef<bool(const PromotionInfo&)> matches) {
  if (!PromotionControl::hasData) return std::nullopt;
  Infos selected = PromotionControl::infos;
  std::erase_if(selected, [&](const Info& game) { return !matches(*game); });
  return selected;
}

}  // namespace

std::optional<Infos> PromotionControl::DecodeFeed(const std::string& text) {
  const auto feed = ParseUntrustedObject(text);
  if (!feed) return std::nullopt;
  try {
    Infos games;
    for (const nlohmann::json& entry : JsonDictExtension::GetDictionaryList(*feed, "p")) {
      auto game = std::make_shared<const PromotionInfo>(entry);
      if (game->appBundleId != PlatformUtil::GetApplicationID()) games.push_back(std::move(game));
    }
    return games;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// A deployment without a feed leaves the address empty, and then nothing is fetched and nothing shows.
void PromotionControl::CheckData(const std::string& url, Callback<bool> callback) {
  if (url.empty()) return callback(false);
  if (hasData) return callback(true);
  const std::string cacheFilepath = RequestUtil::GetCacheFilepath(url);
  const auto onFetched = [url, cacheFilepath, callback](bool success) {
    if (success) RememberFeed(url, cacheFilepath);
    callback(success);
  };
  FetchData(url, cacheFilepath, {Owner::Process(), onFetched});
}

void PromotionControl::FetchData(const std::string& url, const std::string& cacheFilepath, Callback<bool> callback) {
  const auto onText = [callback](const std::string* text) {
    isReady = text && !text->empty();
    std::optional<Infos> games = isReady ? DecodeFeed(*text) : std::nullopt;
    hasData = games && !games->empty();
    if (games) infos = std::move(*games);
    callback(hasData);
  };
  RequestUtil::Text(url, cacheFilepath, {Owner::Process(), onText}, kLargestFeed);
}

void PromotionControl::FetchData(const std::string& url, Callback<bool> callback) {
  FetchData(url, std::string(), std::move(callback));
}

Info PromotionControl::Get(bool notInstalled) {
  if (!hasData || infos.empty()) return nullptr;
  Infos candidates = notInstalled ? *GetNotInstalled() : infos;
  if (candidates.empty()) candidates = infos;
  if (candidates.size() == 1) return candidates.front();
  return candidates[notInstalled ? Random::Range(0, static_cast<int>(candidates.size())) : PickByWeight(candidates)];
}

Info PromotionControl::Get(const std::string& appId) {
  const std::optional<Infos> found = Select([&](const PromotionInfo& game) { return game.appId == appId; });
  return found && !found->empty() ? found->front() : nullptr;
}

std::optional<Infos> PromotionControl::GetNotInstalled() {
  return Select([](const PromotionInfo& game) { return !IsInstalled(game); });
}

std::optional<Infos> PromotionControl::GetAll(PromotionReward type) {
  return Select([&](const PromotionInfo& game) { return game.reward == type; });
}

std::optional<Infos> PromotionControl::GetAll(bool hasExtra) {
  return Select([&](const PromotionInfo& game) { return game.extra.empty() != hasExtra; });
}

std::optional<Infos> PromotionControl::GetAll(PromotionReward type, bool hasExtra) {
  return Select([&](const PromotionInfo& game) { return game.reward == type && game.extra.empty() != hasExtra; });
}

bool PromotionControl::IsInstalled(const PromotionInfo& info) { return PlatformUtil::IsInstalled(info.appId); }
bool PromotionControl::IsMarked(const std::string& appId) { return EncryptedPrefs::GetInt(MarkKey(appId)) == 1; }
void PromotionControl::MarkApp(const std::string& appId) { EncryptedPrefs::SetInt(MarkKey(appId), 1); }

}  // namespace Orvane
