/*
 * Wraps the delay and the optional action in a routine and returns its Task already started;
 * stopping that during the delay cancels the action.
 */
#include "framework/foundation/tasks/task_util.h"

namespace Orvane::TaskUtil {
namespace {

Engine::Routine WaitTime(float delay, std::function<void()> action) {
  co_yield Engine::WaitForSeconds(delay);
  if (action) action();
}

}  // namespace

Task DelayCall(Engine::Owner owner, float delay, std::function<void()> action) {
  return Task(owner, WaitTime(delay, std::move(action)));
}

}  // namespace Orvane::TaskUtil
