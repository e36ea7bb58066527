#pragma once

#include <string>

namespace Orvane {

// How the masked values reach the protected store. T is int, bool, float, double, std::string or BigInteger.
class SafeData {
 public:
  enum class SyncMode { None, Normal, Encrypt };

  // `value` is the answer for an entry that is missing or rejected.
  template <class T>
  static T Get(const std::string& key, const T& value, SyncMode mode);
  template <class T>
  static void Set(const std::string& key, const T& value, SyncMode mode);
};

// What every masked value shares: the entry that it is tied to, if any.
class SafeValue {
 protected:
  SafeValue(std::string key, SafeData::SyncMode syncMode) : key(std::move(key)), syncMode(syncMode) {}

  // Always positive.
  static int DrawMask();

  template <class T>
  T Load(const T& initial) const {
    return SafeData::Get(key, initial, syncMode);
  }

  template <class T>
  T Store(T value) const {
    SafeData::Set(key, value, syncMode);
    return value;
  }

  std::string key;
  SafeData::SyncMode syncMode;
};

}  // namespace Orvane
