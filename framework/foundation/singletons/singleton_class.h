#pragma once

namespace Orvane {

// A plain class with one instance, made on first use and never freed. Any thread may ask for it; a constructor that
// throws is tried again the next time. A class with a private constructor befriends its base.
template <class T>
class SingletonClass {
 public:
  static T& instance() {
    static T* const only = new T();
    return *only;
  }
};

}  // namespace Orvane
