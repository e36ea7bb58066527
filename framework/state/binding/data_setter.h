#pragma once

#include "engine/scene/scene_object.h"
#include "framework/state/binding/property_data.h"

namespace Orvane {

template <class T = void>
class DataSetter;

// The base of the bind components: finds a cell of the current data context by key, waiting for it if need be, and
// hears its value on every enable and on every change while it is enabled.
template <>
class DataSetter<void> : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<DataSetter>& fields);

  // Hears the current value again.
  void OnVisible();

  std::string dataTypeKey;
  bool keepLiveOnDisabled = false;

 protected:
  // May be called again, to look the cell up anew.
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Once, as soon as a context exists.
  virtual void OnAwake() {}
  virtual void OnValueChanged(const std::any& /*newValue*/, const std::any& /*oldValue*/) {}

  std::string dataType;
  std::shared_ptr<IDataProvider<>> data;
  // False while the first value is being heard.
  bool isDataInitialized = false;

 private:
  void Resolve();
  void Subscribe();
  void Unsubscribe();
  void WaitDataContextReady();
  Engine::Routine DoWaitDataContextReady();

  bool isAwaken_ = false;
  Engine::Connection subscription_ = Engine::Connection::None;
  Engine::RoutineHandle taskWaitDataContextReady_;
};

// Hears the value as a T, which is bool, int, float or std::string. A value that cannot be converted is logged as a
// warning and heard as T's default.
template <class T>
class DataSetter : public DataSetter<> {
 protected:
  void OnValueChanged(const std::any& newValue, const std::any& oldValue) override;
  virtual void OnValueChanged(const T& newValue) = 0;
};

extern template class DataSetter<bool>;
extern template class DataSetter<int>;
extern template class DataSetter<float>;
extern template class DataSetter<std::string>;

}  // namespace Orvane
