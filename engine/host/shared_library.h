#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace Engine {

// Libraries that are opened when they are first needed, and stay open. Linked, they and all that they bring with them
// would slow every launch and weigh on every run. Any thread may open them.
class SharedLibrary {
 public:
  // A function is looked for in these in turn, and in the libraries that they brought with them.
  explicit SharedLibrary(std::initializer_list<const char*> files);

  // Leaves `function` null, and the whole set incomplete, when it is missing.
  template <class Function>
  void Find(const char* name, Function& function) {
    function = reinterpret_cast<Function>(AddressOf(name));
    isWhole_ = isWhole_ && function != nullptr;
  }

  // Whether every function looked for was found. If not, warns that `lost` (such as "There will be no sound") until
  // the files are installed.
  bool IsWhole(std::string_view lost) const;

 private:
  void* AddressOf(const char* name) const;

  std::vector<const char*> files_;
  std::vector<void*> handles_;
  bool isWhole_ = true;
};

}  // namespace Engine

// The members of a table of the functions that LIST names, an X macro that calls X(name) for each: a pointer of the
// same name for every function, and `bool Open()`, which looks for them in the files that follow `lost`. When any is
// missing, Open warns that `lost` (such as "There will be no sound") until the files are installed, and is false.
#define ENGINE_FUNCTION_TABLE(LIST, lost, ...)    \
  bool Open() {                                   \
    Engine::SharedLibrary library({__VA_ARGS__}); \
    LIST(ENGINE_FIND_FUNCTION)                    \
    return library.IsWhole(lost);                 \
  }                                               \
  LIST(ENGINE_DECLARE_FUNCTION)

#define ENGINE_FIND_FUNCTION(name) library.Find(#name, name);
#define ENGINE_DECLARE_FUNCTION(name) decltype(&::name) name = nullptr;
