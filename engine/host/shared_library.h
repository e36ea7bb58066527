#pragma once

namespace Engine {

// A library that is opened when it is first needed, and stays open. Linked, it and all that it brings with it would
// slow every launch and weigh on every run. Any thread may open one.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* file);

  // Searches the libraries that it brought with it too. False when the function or the whole library is missing.
  template <class Function>
  bool Find(const char* name, Function& function) const {
    function = reinterpret_cast<Function>(AddressOf(name));
    return function != nullptr;
  }

 private:
  void* AddressOf(const char* name) const;

  void* handle_;
};

}  // namespace Engine
