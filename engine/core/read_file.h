#pragma once

#include <optional>
#include <string>

namespace Engine {

// The bytes of a regular file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace Engine
