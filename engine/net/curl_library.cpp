#include "engine/net/curl_library.h"

#include "engine/core/log.h"
#include "engine/host/shared_library.h"

namespace Engine {

bool CurlLibrary::Open() {
  constexpr const char* kFile = "libcurl.so.4";
  const SharedLibrary library(kFile);
  bool isWhole = true;
#define ENGINE_FIND(name) isWhole = isWhole && library.Find(#name, name);
  ENGINE_CURL_FUNCTIONS(ENGINE_FIND)
#undef ENGINE_FIND

  if (!isWhole) Log::Warning("Nothing can be downloaded until {0} is installed.", kFile);
  return isWhole;
}

}  // namespace Engine
