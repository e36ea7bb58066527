#include "framework/state/store/safe_values.h"

#include <cmath>
#include <numeric>

#include "engine/core/math.h"
#include "engine/core/number_text.h"

namespace Orvane {

SafeInt::SafeInt(int value, std::string key, SafeData::SyncMode syncMode) : SafeValue(std::move(key), syncMode) {
  Reset(Load(value));
}

int SafeInt::Reset(int n) {
  rnd = DrawMask();
  fake = n + rnd;
  return Store(n);
}

int SafeInt::Incr(int amount) { return Reset(static_cast<int>(fake - rnd + amount)); }

SafeBool::SafeBool(bool value, std::string key, SafeData::SyncMode syncMode) : SafeValue(std::move(key), syncMode) {
  Reset(Load(value));
}

bool SafeBool::Reset(bool isTrue) {
  rnd = DrawMask();
  fake = isTrue ? rnd : -1;
  return Store(isTrue);
}

SafeFloat::SafeFloat(float value, std::string key, SafeData::SyncMode syncMode) : SafeValue(std::move(key), syncMode) {
  Reset(Load(value));
}

float SafeFloat::Get() const { return static_cast<float>(static_cast<int>(fake - rnd) / double(precision)); }

float SafeFloat::Reset(float n) {
  queue = {ToUnits(n)};
  queueIndex = 0;
  rnd = DrawMask();
  fake = Calc() + rnd;
  return Store(n);
}

float SafeFloat::Incr(float n) {
  if (queueIndex + 1 == queue.size()) {
    queue[0] = Calc();
    queueIndex = 0;
    rnd = DrawMask();
  }
  queue[++queueIndex] = ToUnits(n);
  fake = Calc() + rnd;
  return Store(Get());
}

void SafeFloat::SetPrecision(int newPrecision) {
  const float value = Get();
  precision = newPrecision;
  Reset(value);
}

int SafeFloat::Calc() const {
  return static_cast<int>(std::accumulate(queue.begin(), queue.begin() + queueIndex + 1, 0u));
}

uint32_t SafeFloat::ToUnits(float n) const { return Engine::RoundToInt(static_cast<float>(precision) * n); }

SafeDouble::SafeDouble(double value, std::string key, SafeData::SyncMode syncMode)
    : SafeValue(std::move(key), syncMode) {
  Reset(Load(value));
}

// One division, so that the result is the double nearest to the three-decimal value.
double SafeDouble::Get() const { return ((fake - rnd) * 1000 + p) / 1000; }

double SafeDouble::Reset(double n) {
  const double rounded = Engine::ParseDouble(Engine::NumberText(n, "0.000")).value_or(n);
  const double whole = std::trunc(rounded);
  rnd = DrawMask();
  fake = whole + rnd;
  p = Engine::RoundToInt((rounded - whole) * 1000);
  return Store(n);
}

double SafeDouble::Incr(double n) {
  Reset(Get() + n);
  return Get();
}

SafeString::SafeString(std::string value, std::string key, SafeData::SyncMode syncMode)
    : SafeValue(std::move(key), syncMode) {
  Reset(Load(value));
}

std::string SafeString::Reset(std::string n) {
  if (syncMode == SafeData::SyncMode::None) tmp = n;
  return Store(std::move(n));
}

}  // namespace Orvane
