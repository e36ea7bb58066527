#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Keeps empty parts, so there is always at least one. The parts view `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// ASCII letters only, whatever the process locale says.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// What follows the last "/", or all of a path that has none.
std::string_view LastPathPart(std::string_view path);

}  // namespace Engine
