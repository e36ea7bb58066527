#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

namespace Orvane {

// Decodes what a server sent. Null unless it is a JSON object, and one shallow enough to copy and print without
// exhausting the stack.
std::shared_ptr<const nlohmann::json> ParseUntrustedObject(std::string_view text);

}  // namespace Orvane
