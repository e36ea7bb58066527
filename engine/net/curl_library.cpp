/*
 * Fills the table of libcurl functions from the shared library and tells whether every one was
 * found.
 */
#include "engine/net/curl_library.h"

#include "engine/host/shared_library.h"

namespace Engine {

bool CurlLibrary::Open() {
  SharedLibrary library({"libcurl.so.4"});
#define ENGINE_FIND(name) library.Find(#name, name);
  ENGINE_CURL_FUNCTIONS(ENGINE_FIND)
#undef ENGINE_FIND
  return library.IsWhole("Nothing can be downloaded");
}

}  // namespace Engine
