#pragma once

#include <curl/curl.h>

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
  // False, with a warning, when it is not installed.
  bool Open();

#define ENGINE_DECLARE(name) decltype(&::name) name = nullptr;
  ENGINE_CURL_FUNCTIONS(ENGINE_DECLARE)
#undef ENGINE_DECLARE
};

}  // namespace Engine
