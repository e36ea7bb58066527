#pragma once

#include <curl/curl.h>

#include "engine/host/shared_library.h"

#define ENGINE_CURL_FUNCTIONS(X) \
  X(curl_easy_cleanup)           \
  X(curl_easy_getinfo)           \
  X(curl_easy_init)              \
  X(curl_easy_setopt)            \
  X(curl_easy_strerror)          \
  X(curl_global_cleanup)         \
  X(curl_global_init)            \
  X(curl_multi_add_handle)       \
  X(curl_multi_cleanup)          \
  X(curl_multi_info_read)        \
  X(curl_multi_init)             \
  X(curl_multi_perform)          \
  X(curl_multi_poll)             \
  X(curl_multi_remove_handle)    \
  X(curl_slist_append)           \
  X(curl_slist_free_all)

namespace Engine {

// The functions of libcurl that the engine calls. It brings thirty other libraries with it, so it is opened on first
// use.
struct CurlLibrary {
  ENGINE_FUNCTION_TABLE(ENGINE_CURL_FUNCTIONS, "Nothing can be downloaded", "libcurl.so.4")
};

}  // namespace Engine
