/*
 * Hands the engine's catalogue the classes of this layer: the event bus component and the
 * BindingInfos config.
 */
#include "framework/state/registration.h"

#include "engine/scene/catalogue.h"
#include "framework/state/binding/binding_infos.h"
#include "framework/state/events/event_bus_internal.h"

namespace Orvane {

void RegisterStateClasses() {
  Engine::Catalogue::AddComponents<EventBusSystem::EventBusInternal>();
  Engine::Catalogue::AddConfigs<BindingInfos>();
}

}  // namespace Orvane
