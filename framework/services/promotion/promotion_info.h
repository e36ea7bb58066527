#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Orvane {

enum class PromotionReward { None, Click, Install };

// One promoted game. All of it comes from a server, so none of it is to be trusted.
struct PromotionInfo {
  PromotionInfo() = default;
  explicit PromotionInfo(const nlohmann::json& json) { Update(json); }

  // Throws on anything but an object, on a null value, and on a weight or reward that is no integer.
  void Update(const nlohmann::json& json);

  std::string appBundleId;
  std::string appId;
  std::string appScheme;
  int weight = 1;
  std::string appName;
  std::string appDesc;
  std::string appLink;
  std::string imgThumb;
  std::string imgBanner;
  std::string imgPopup;
  std::string vidClip;
  PromotionReward reward = PromotionReward::None;
  std::string extra;
};

}  // namespace Orvane
