#pragma once

#include <cstddef>
#include <vector>

// The order of a run's world kits: eight shuffles of the four, in which none follows itself, over and over.
class WorldRoulette {
 public:
  WorldRoulette();

  int currId() const { return worlds[index]; }
  int nextId() const { return worlds[(index + 1) % worlds.size()]; }
  void Next() { index = (index + 1) % worlds.size(); }

 private:
  std::vector<int> worlds;
  size_t index = 0;
};
