#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "framework/services/promotion/promotion_info.h"

namespace Orvane {

// The feed of the maker's other games, and the choice of one to promote. Without data every query answers nothing.
class PromotionControl {
 public:
  using Info = std::shared_ptr<const PromotionInfo>;
  using Infos = std::vector<Info>;

  static constexpr std::string_view PROMOTION_URL = "_PROMOTION_URL";
  static constexpr std::string_view PROMOTION_CACHE = "_PROMOTION_CACHE";

  // Makes the feed available and answers `hasData`. An address is downloaded once; the feed of a new address replaces
  // the cached one.
  static void CheckData(const std::string& url, Engine::Callback<bool> callback);

  // Reads the feed anew from a local file, from the cache file if there is one, or from the server.
  static void FetchData(const std::string& url, const std::string& cacheFilepath, Engine::Callback<bool> callback);
  static void FetchData(const std::string& url, Engine::Callback<bool> callback);

  // The other games that a feed's text lists; nothing when any of it is malformed.
  static std::optional<Infos> DecodeFeed(const std::string& text);

  // By weight; or, with `notInstalled`, evenly among the games that are not installed, if there are any.
  static Info Get(bool notInstalled);
  static Info Get(const std::string& appId);
  static Info Get(const char* appId) { return Get(std::string(appId)); }

  static std::optional<Infos> GetNotInstalled();
  static std::optional<Infos> GetAll(PromotionReward type);
  // Those whose `extra` is not empty; with a false `hasExtra`, those whose `extra` is.
  static std::optional<Infos> GetAll(bool hasExtra);
  static std::optional<Infos> GetAll(PromotionReward type, bool hasExtra);

  static bool IsInstalled(const PromotionInfo& info);
  static bool IsMarked(const std::string& appId);
  static void MarkApp(const std::string& appId);

  static inline bool isReady = false;  // a feed's text was obtained
  static inline bool hasData = false;  // and it lists a game other than this one
  static inline Infos infos;           // in the feed's order
};

}  // namespace Orvane
