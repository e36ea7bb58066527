#pragma once

#include <string_view>

#include "framework/foundation/exceptions.h"

namespace Orvane {

// The engine's number readers, for a text that has to be a number: they throw FormatException.
int RequireInt(std::string_view text);
float RequireFloat(std::string_view text);

}  // namespace Orvane
