/*
 * Opens shared libraries at run time and searches them for functions in the order given. A file
 * that fails to open leaves a null handle, which the search skips.
 */
#include "engine/host/shared_library.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/log.h"

namespace Engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> files) : files_(files) {
  for (const char* file : files) handles_.push_back(dlopen(file, RTLD_LAZY));
}

bool SharedLibrary::IsWhole(std::string_view lost) const {
  if (isWhole_) return true;
  std::string names;
  // Two files, a and b, make the warning end "until a and b are installed."
  for (size_t i = 0; i < files_.size(); ++i) names += std::string(i == 0 ? "" : " and ") + files_[i];
  Log::Warning("{0} until {1} {2} installed.", lost, names, files_.size() == 1 ? "is" : "are");
  return false;
}

void* SharedLibrary::AddressOf(const char* name) const {
  for (void* handle : handles_) {
    if (void* address = handle ? dlsym(handle, name) : nullptr) return address;
  }
  return nullptr;
}

}  // namespace Engine
