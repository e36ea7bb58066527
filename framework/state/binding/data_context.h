#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/state/binding/property_data.h"

namespace Orvane {

// Cells by key.
class IDataContext {
 public:
  virtual ~IDataContext() = default;

  // Null for a key that is not registered.
  virtual std::shared_ptr<IDataProvider<>> GetData(std::string_view type) const = 0;
  // A key that is not registered is ignored.
  virtual void SetData(std::string_view type, std::any value) = 0;

  // Null also for a cell of another type.
  template <class T>
  std::shared_ptr<PropertyData<T>> GetData(std::string_view type) const {
    return std::dynamic_pointer_cast<PropertyData<T>>(GetData(type));
  }
};

template <class T = void>
class DataContext;

template <>
class DataContext<void> : public IDataContext {
 public:
  using ValueChangedDelegate = IDataProvider<>::ValueChanged::Function;

  // The one that bind components look in; null until one is made.
  static inline DataContext* context = nullptr;

  // Replaces a cell under the same key.
  virtual void AddData(std::string_view type, std::shared_ptr<IDataProvider<>> dataProvider);

  using IDataContext::GetData;
  std::shared_ptr<IDataProvider<>> GetData(std::string_view type) const override;
  void SetData(std::string_view type, std::any value) override;

 protected:
  // Registers the cells. It runs right after construction, since a constructor cannot reach an override.
  virtual void Init() {}

 private:
  std::map<std::string, std::shared_ptr<IDataProvider<>>, std::less<>> data_;
};

// The base of a context class T with one instance, which lives for the process. A T with a private constructor makes
// this class its friend.
template <class T>
class DataContext : public DataContext<> {
 public:
  // Made on first use, when it also becomes the current context.
  static T& instance() {
    if (!instance_) {
      context = instance_ = new T;
      static_cast<DataContext*>(instance_)->Init();
    }
    return *instance_;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace Orvane
