/*
 * Keeps a signal's callbacks in firing order and calls them. Removal marks entries, and Sweep
 * erases the marked ones and those whose owner has gone, but only when no firing is running; a
 * nested firing leaves that to the outermost.
 */
#include "engine/core/signal.h"

#include <vector>

#include "engine/core/guard.h"

namespace Engine {

struct SignalBase::List {
  struct Entry {
    bool isLive() const { return !removed && owner.isAlive(); }

    Connection connection;
    Owner owner;
    std::unique_ptr<Callback> callback;
    bool once;
    bool removed = false;
  };

  void RemoveIf(FunctionRef<bool(const Entry&)> matches) {
    for (Entry& entry : entries) entry.removed |= matches(entry);
    Sweep();
  }

  // Entries keep their places, and callbacks their captures, until the outermost firing is over.
  void Sweep() {
    if (firings > 0) return;
    std::vector<std::unique_ptr<Callback>> dropped;  // their destructors may use this list again
    for (Entry& entry : entries) {
      if (!entry.isLive()) dropped.push_back(std::move(entry.callback));
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.callback; });
  }

  std::vector<Entry> entries;
  int firings = 0;
};

Connection SignalBase::Insert(Owner owner, std::unique_ptr<Callback> callback, bool once) {
  static uint64_t lastConnection = 0;
  if (!list_) list_ = std::make_shared<List>();
  // Sweeping here keeps a signal that is seldom fired from piling up entries of dead owners.
  list_->Sweep();
  const Connection connection{++lastConnection};
  list_->entries.push_back({connection, owner, std::move(callback), once});
  return connection;
}

void SignalBase::Remove(Connection connection) {
  if (list_) list_->RemoveIf([&](const List::Entry& entry) { return entry.connection == connection; });
}

void SignalBase::RemoveAll(Owner owner) {
  if (list_) list_->RemoveIf([&](const List::Entry& entry) { return entry.owner == owner; });
}

void SignalBase::Clear() {
  if (list_) list_->RemoveIf([](const List::Entry&) { return true; });
}

void SignalBase::Visit(FunctionRef<void(Callback&)> call) const {
  // This copy keeps the list alive if a callback destroys the signal.
  const std::shared_ptr<List> list = list_;
  if (!list) return;
  ++list->firings;
  for (size_t i = 0, count = list->entries.size(); i < count; ++i) {
    List::Entry& entry = list->entries[i];
    if (!entry.isLive()) continue;
    // Must precede the call: a once entry that fires the signal again is then skipped, and an Add
    // inside the callback may move the entries, which leaves this reference dangling. The callback
    // object itself lives on the heap and stays put.
    entry.removed = entry.once;
    Guard([&] { call(*entry.callback); });
  }
  --list->firings;
  list->Sweep();
}

}  // namespace Engine
