#pragma once

#include <string_view>

namespace Orvane::Achievement::AchieveUtil {

// The key of a counter in players' saved data, so it must never change. An empty action or name takes no part.
int MakeAchieveItemHash(std::string_view category, std::string_view action = {}, std::string_view name = {});

}  // namespace Orvane::Achievement::AchieveUtil
