/*
 * Ties a component to one observable cell of the current data context. Waking looks the cell up,
 * or starts a routine that retries at the end of each frame until the cell is found. Enabling
 * subscribes and then replays the stored value through the same handler that later changes use. In
 * the typed classes that handler converts the std::any to T and passes it to the typed overload.
 */
#include "framework/state/binding/data_setter.h"

#include "engine/core/log.h"
#include "framework/foundation/reflection/reflection_util.h"
#include "framework/state/binding/data_context.h"

namespace Orvane {

using namespace Engine;

void DataSetter<>::Describe(Fields<DataSetter>& fields) {
  fields.Add("dataTypeKey", &DataSetter::dataTypeKey).Add("keepLiveOnDisabled", &DataSetter::keepLiveOnDisabled);
}

void DataSetter<>::OnVisible() {
  if (data) OnValueChanged(std::any(data->Value()), {});
}

void DataSetter<>::Wake() {
  dataType = dataTypeKey;
  DataContext<>::context ? Resolve() : WaitDataContextReady();
}

void DataSetter<>::OnEnable() {
  if (!data) return WaitDataContextReady();
  // With keepLiveOnDisabled the subscription outlives a disable, so without this test the next
  // enable would add a second one.
  if (subscription_ == Connection::None) Subscribe();
  OnVisible();
  isDataInitialized = true;
}

void DataSetter<>::OnDisable() {
  if (keepLiveOnDisabled) return;
  taskWaitDataContextReady_.Stop();
  Unsubscribe();
}

void DataSetter<>::Resolve() {
  if (auto found = DataContext<>::context->GetData(dataType); found != data) {
    const bool wasSubscribed = subscription_ != Connection::None;
    // Must come before `data` is replaced, because the connection belongs to the old cell's
    // signal.
    Unsubscribe();
    data = std::move(found);
    if (data && wasSubscribed) Subscribe();
  }
  if (!std::exchange(isAwaken_, true)) OnAwake();
}

void DataSetter<>::Subscribe() { subscription_ = data->onValueChanged().Add(this, &DataSetter::OnValueChanged); }

void DataSetter<>::Unsubscribe() {
  if (data) data->onValueChanged().Remove(std::exchange(subscription_, Connection::None));
}

// Not one of this behaviour's own routines, which would end with a deactivation even when it is kept live.
void DataSetter<>::WaitDataContextReady() {
  if (!taskWaitDataContextReady_.isRunning())
    taskWaitDataContextReady_ = Routines::Start(this, DoWaitDataContextReady());
}

Routine DataSetter<>::DoWaitDataContextReady() {
  do {
    co_yield WaitForEndOfFrame();
    if (DataContext<>::context) Resolve();
  } while (!data);
  // The qualified call skips virtual dispatch, so a derived override of OnEnable does not run
  // here.
  if (isActiveAndEnabled() || keepLiveOnDisabled) DataSetter::OnEnable();
}

template <class T>
void DataSetter<T>::OnValueChanged(const std::any& newValue, const std::any& /*oldValue*/) {
  T converted{};
  try {
    converted = ReflectionUtil::GetValue<T>(newValue);
  } catch (const std::exception& error) {
    Log::Warning(
        "[ORVANE::DataSetter<T>] {0}:: Couldn't convert new value '{1}' to type '{2}', using default value: {3}",
        "OnValueChanged", ReflectionUtil::TextOf(newValue), ShortTypeName(typeid(T)), error.what());
  }
  // After a failed conversion `converted` still holds T{}, such as 0 or an empty text.
  OnValueChanged(converted);
}

template class DataSetter<bool>;
template class DataSetter<int>;
template class DataSetter<float>;
template class DataSetter<std::string>;

}  // namespace Orvane
