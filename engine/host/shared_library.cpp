#include "engine/host/shared_library.h"

#include <dlfcn.h>

namespace Engine {

SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_LAZY)) {}

void* SharedLibrary::AddressOf(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

}  // namespace Engine
