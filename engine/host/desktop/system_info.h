#pragma once

#include "engine/host/host.h"

namespace Engine {

// This machine, with the locale and the time zone of the environment.
DeviceInfo ReadDeviceInfo();

// Unlike the steady clock, it goes on while the machine sleeps.
double SecondsSinceBoot();

// Whether any interface but the loopback is up and has an address.
bool HasNetwork();

}  // namespace Engine
