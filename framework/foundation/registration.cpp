#include "framework/foundation/registration.h"

#include "engine/scene/catalogue.h"
#include "framework/foundation/pools/object_pool.h"
#include "framework/foundation/tasks/task_manager.h"

namespace Orvane {

void RegisterFoundationClasses() { Engine::Catalogue::AddComponents<ObjectPool, TaskManager>(); }

}  // namespace Orvane
