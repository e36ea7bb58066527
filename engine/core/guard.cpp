/*
 * Rethrows the exception being handled to learn its type, then logs it; with none in flight, the
 * bare throw terminates.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace Engine {

void LogCurrentException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  } catch (...) {
    Log::Write(LogType::Exception, "An exception of unknown type");
  }
}

}  // namespace Engine
