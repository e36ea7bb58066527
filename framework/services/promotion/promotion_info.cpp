#include "framework/services/promotion/promotion_info.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "framework/foundation/reflection/json_dict_extension.h"

namespace Orvane {
namespace {

// The accessors would take a null for a missing key.
const nlohmann::json& WithoutNull(const nlohmann::json& json, const char* key) {
  if (json.contains(key) && json.at(key).is_null()) throw InvalidCastException("A promoted game has a null value.");
  return json;
}

}  // namespace

void PromotionInfo::Update(const nlohmann::json& json) {
  if (!json.is_object()) throw InvalidCastException("A promoted game is not an object.");
  const auto text = [&](const char* key) { return JsonDictExtension::GetString(WithoutNull(json, key), key); };
  const auto number = [&](const char* key) { return JsonDictExtension::GetInt(WithoutNull(json, key), key); };

  appBundleId = text("a");
  appId = text("i");
  appScheme = text("s");
  weight = std::max(1, number("w"));
  appName = text("n");
  appDesc = text("d");
  appLink = text("l");
  imgThumb = text("t");
  imgBanner = text("b");
  imgPopup = text("p");
  vidClip = text("c");
  reward = static_cast<PromotionReward>(number("r"));
  extra = text("e");
}

}  // namespace Orvane
