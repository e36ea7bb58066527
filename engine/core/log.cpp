/*
 * Prints each message to standard error, except those of type Log, and then hands it to the
 * subscribed listeners on the writing thread. Subscribing swaps in a longer copy of the list under
 * a lock, while a writer takes a shared pointer to the current list and walks it unlocked.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

struct Subscription {
  Log::Listener listener;
  bool mainThreadOnly;
};
using Subscriptions = std::vector<Subscription>;

const std::thread::id mainThread = std::this_thread::get_id();
thread_local bool insideListener = false;

// Replaced, never changed, so that listeners run outside the lock. Never destroyed: threads may log during exit.
std::mutex subscriptionsLock;
auto& subscriptions = *new std::shared_ptr<const Subscriptions>(std::make_shared<Subscriptions>());

// The returned pointer keeps this list alive while a writer walks it, even if a new subscription
// replaces it meanwhile.
std::shared_ptr<const Subscriptions> CurrentSubscriptions() {
  const std::lock_guard lock(subscriptionsLock);
  return subscriptions;
}

void Subscribe(Subscription subscription) {
  const std::lock_guard lock(subscriptionsLock);
  auto grown = std::make_shared<Subscriptions>(*subscriptions);
  grown->push_back(std::move(subscription));
  subscriptions = std::move(grown);
}

void Print(const LogMessage& message) {
  if (message.type == LogType::Log) return;
  std::string line = Format("{0}: {1}\n", message.type, message.condition);
  if (!message.stackTrace.empty()) line += message.stackTrace + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Exception(const std::exception& exception) {
  Write(LogType::Exception, ShortTypeName(typeid(exception)) + ": " + exception.what());
}

void Log::Write(LogType type, std::string condition, std::string stackTrace) {
  const LogMessage message{type, std::move(condition), std::move(stackTrace)};
  Print(message);
  // A message logged by a listener comes back here on the same thread. It has been printed by now,
  // and stopping prevents endless recursion.
  if (insideListener) return;
  insideListener = true;
  const auto current = CurrentSubscriptions();
  for (const Subscription& subscription : *current) {
    if (subscription.mainThreadOnly && std::this_thread::get_id() != mainThread) continue;
    // Guard catches what a listener throws, so the others still run and the flag is cleared below.
    Guard([&] { subscription.listener(message); });
  }
  insideListener = false;
}

void Log::ListenOnMainThread(Listener listener) { Subscribe({std::move(listener), true}); }
void Log::ListenOnAnyThread(Listener listener) { Subscribe({std::move(listener), false}); }

}  // namespace Engine
