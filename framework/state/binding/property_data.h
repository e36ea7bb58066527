#pragma once

#include <any>

#include "engine/core/signal.h"

namespace Orvane {

// The classes here come in two forms: Name<> works on values of any type, and Name<T> adds a typed view of it.
template <class T = void>
class IDataProvider;
template <class T = void>
class PropertyData;

// An observable cell. An empty std::any is "no value".
template <>
class IDataProvider<void> {
 public:
  using ValueChanged = Engine::Signal<const std::any& /*newValue*/, const std::any& /*oldValue*/>;

  virtual ~IDataProvider() = default;

  virtual ValueChanged& onValueChanged() = 0;
  virtual const std::any& Value() const = 0;
  virtual void SetValue(std::any value) = 0;
};

template <class T>
class IDataProvider {
 public:
  virtual ~IDataProvider() = default;

  // T's default while the cell has no value.
  virtual T value() const = 0;
  virtual void setValue(T value) = 0;
};

template <>
class PropertyData<void> : public IDataProvider<> {
 public:
  explicit PropertyData(std::any value = {}) : value_(std::move(value)) {}

  ValueChanged& onValueChanged() override { return onValueChanged_; }
  const std::any& Value() const override { return value_; }

  // Stores the value and then announces it, unless it equals the stored one.
  void SetValue(std::any value) override;

 protected:
  // Knows the numbers, booleans and texts; two values of any other type count as different.
  virtual bool Holds(const std::any& value) const;

  template <class T>
  bool HoldsAs(const std::any& value) const {
    const T *held = std::any_cast<T>(&value_), *other = std::any_cast<T>(&value);
    return held && other && *held == *other;
  }

 private:
  std::any value_;
  ValueChanged onValueChanged_;
};

template <class T>
class PropertyData : public PropertyData<>, public IDataProvider<T> {
 public:
  PropertyData() = default;
  explicit PropertyData(T value) : PropertyData<>(std::move(value)) {}

  T value() const final { return Value().has_value() ? std::any_cast<T>(Value()) : T(); }
  void setValue(T value) final { SetValue(std::move(value)); }

 private:
  bool Holds(const std::any& value) const override { return HoldsAs<T>(value) || PropertyData<>::Holds(value); }
};

}  // namespace Orvane
