#pragma once

#include <array>
#include <cstdint>

#include "framework/state/store/safe_data.h"

// Values that never sit plainly in memory. A synced one reads its entry once, with the initial value as the default,
// and writes it at once and on every change. Each change returns the new value.
namespace Orvane {

// Its arithmetic wraps.
class SafeInt : SafeValue {
 public:
  explicit SafeInt(int value = 0, std::string key = {}, SafeData::SyncMode syncMode = SafeData::SyncMode::None);
  SafeInt(std::string key, SafeData::SyncMode syncMode) : SafeInt(0, std::move(key), syncMode) {}

  int Get() const { return static_cast<int>(fake_ - rnd_); }
  int Reset(int n);
  int Incr(int amount);

 private:
  uint32_t rnd_ = 0, fake_ = 0;
};

class SafeBool : SafeValue {
 public:
  explicit SafeBool(bool value = false, std::string key = {}, SafeData::SyncMode syncMode = SafeData::SyncMode::None);
  SafeBool(std::string key, SafeData::SyncMode syncMode) : SafeBool(false, std::move(key), syncMode) {}

  bool Get() const { return rnd_ == fake_; }
  bool Reset(bool isTrue);
  bool Toggle() { return Reset(!Get()); }

 private:
  int rnd_ = 0, fake_ = -1;
};

// Fixed point, in 32-bit units of 1 / precision, so that increments add up exactly.
class SafeFloat : SafeValue {
 public:
  explicit SafeFloat(float value = 0, std::string key = {}, SafeData::SyncMode syncMode = SafeData::SyncMode::None);
  SafeFloat(std::string key, SafeData::SyncMode syncMode) : SafeFloat(0, std::move(key), syncMode) {}

  float Get() const;
  float Reset(float n);
  float Incr(float n);
  bool Equal(float n) const { return fake_ - rnd_ == ToUnits(n); }
  void SetPrecision(int precision);

  // The value in units.
  int Calc() const;

 private:
  uint32_t ToUnits(float n) const;

  uint32_t rnd_ = 0, fake_ = 0;
  int precision_ = 100000;
  std::array<uint32_t, 10> queue_{};
  size_t queueIndex_ = 0;
};

// Three decimals.
class SafeDouble : SafeValue {
 public:
  explicit SafeDouble(double value = 0, std::string key = {}, SafeData::SyncMode syncMode = SafeData::SyncMode::None);
  SafeDouble(std::string key, SafeData::SyncMode syncMode) : SafeDouble(0, std::move(key), syncMode) {}

  double Get() const;
  double Reset(double n);
  double Incr(double n);
  bool Equal(double n) const { return Get() == n; }

 private:
  double rnd_ = 0, fake_ = 0;  // the whole part; a double holds any that three decimals leave room for
  int p_ = 0;                  // thousandths, with the value's sign
};

// Not masked. When it is synced, the store holds the only copy.
class SafeString : SafeValue {
 public:
  explicit SafeString(std::string value = {}, std::string key = {},
                      SafeData::SyncMode syncMode = SafeData::SyncMode::None);

  std::string Get() const { return Load(tmp_); }
  std::string Reset(std::string n);

 private:
  std::string tmp_;
};

}  // namespace Orvane
