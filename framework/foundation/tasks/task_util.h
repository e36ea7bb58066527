#pragma once

#include "framework/foundation/tasks/task.h"

namespace Orvane::TaskUtil {

// `delay` is in seconds of game time, so nothing happens while the time scale is 0.
Task DelayCall(Engine::Owner owner, float delay, std::function<void()> action);

}  // namespace Orvane::TaskUtil
