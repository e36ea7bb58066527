/*
 * Enters the foundation's components and its TagData config in the engine's catalogue with one
 * call. Components and configs go through separate functions, and a class has to be named in the
 * matching list to be entered here.
 */
#include "framework/foundation/registration.h"

#include "engine/scene/catalogue.h"
#include "framework/foundation/editor/debug_draw_queue.h"
#include "framework/foundation/editor/polygon_collider_optimizer.h"
#include "framework/foundation/pools/object_pool.h"
#include "framework/foundation/scene/collider_event_proxy.h"
#include "framework/foundation/scene/tag_data.h"
#include "framework/foundation/tasks/task_manager.h"

namespace Orvane {

void RegisterFoundationClasses() {
  Engine::Catalogue::AddComponents<ColliderEventProxy, DebugDrawQueue, ObjectPool, PolygonColliderOptimizer,
                                   TaskManager>();
  Engine::Catalogue::AddConfigs<TagData>();
}

}  // namespace Orvane
