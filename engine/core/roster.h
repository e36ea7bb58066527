#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/guard.h"

namespace Engine {

// A member's place in one Roster. The member keeps it, and leaves the roster before it is freed.
class RosterSeat {
 public:
  RosterSeat() = default;
  RosterSeat(const RosterSeat&) = delete;
  RosterSeat& operator=(const RosterSeat&) = delete;

  bool isTaken() const { return index_ != kNone; }

 private:
  template <class>
  friend class Roster;
  static constexpr size_t kNone = ~size_t{0};
  size_t index_ = kNone;
};

// The members that a system visits every frame, in the order they joined. Joining and leaving take constant time and
// are safe during a visit: a member that left is not visited, and one that joined waits for the next visit.
template <class T>
class Roster {
 public:
  void Join(T& member, RosterSeat& seat) {
    if (seat.isTaken()) return;
    if (gaps_ > entries_.size() / 2) CloseGaps();
    seat.index_ = entries_.size();
    entries_.push_back({&member, &seat});
  }

  void Leave(RosterSeat& seat) {
    if (!seat.isTaken()) return;
    entries_[seat.index_] = {};
    seat.index_ = RosterSeat::kNone;
    ++gaps_;
  }

  // An exception from one visit is logged, and the others still happen.
  template <class Visit>
  void ForEach(Visit visit) {
    if (gaps_ > 0) CloseGaps();
    ++visits_;
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* member = entries_[i].member) Guard([&] { visit(*member); });
    }
    --visits_;
  }

  size_t size() const { return entries_.size() - gaps_; }
  bool empty() const { return size() == 0; }

 private:
  struct Entry {
    T* member = nullptr;
    RosterSeat* seat = nullptr;
  };

  void CloseGaps() {
    if (visits_ > 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].seat->index_ = i;
    gaps_ = 0;
  }

  std::vector<Entry> entries_;
  size_t gaps_ = 0;
  int visits_ = 0;
};

}  // namespace Engine
