#pragma once

#include <string_view>

namespace Orvane::Achievement {

// The counters' values by hash, masked in memory. Only Flush stores them.
class AchieveStore {
 public:
  static constexpr std::string_view ACHIEVE_STORE = "_ACHIEVE_STORE";

  static void Init() { Load(); }
  static void Load();
  static void Flush();
  static void Clear();

  static bool Has(int hash);
  // 0 without a counter.
  static int Get(int hash);

  // Both create the counter when needed, and return its new value.
  static int Set(int hash, int progress);
  static int Incr(int hash, int amount);
};

}  // namespace Orvane::Achievement
