/*
 * Unwraps the engine's optional parse results, so that callers get a plain number or a
 * FormatException that quotes the text that was refused.
 */
#include "framework/foundation/text/parse.h"

#include "engine/core/format.h"
#include "engine/core/number_text.h"

namespace Orvane {

int RequireInt(std::string_view text) {
  if (const auto number = Engine::ParseInt(text)) return *number;
  throw FormatException(Engine::Format("\"{0}\" is not a 32-bit integer.", text));
}

float RequireFloat(std::string_view text) {
  if (const auto number = Engine::ParseFloat(text)) return *number;
  throw FormatException(Engine::Format("\"{0}\" is not a number.", text));
}

}  // namespace Orvane
