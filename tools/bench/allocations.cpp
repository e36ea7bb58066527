#include "tools/bench/allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> made = 0;

void* Allocate(std::size_t size) {
  made.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  made.fetch_add(1, std::memory_order_relaxed);
  const auto step = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a whole number of steps, and at least one.
  const std::size_t rounded = std::max<std::size_t>((size + step - 1) / step, 1) * step;
  if (void* memory = std::aligned_alloc(step, rounded)) return memory;
  throw std::bad_alloc();
}

}  // namespace

uint64_t Allocations::count() { return made.load(std::memory_order_relaxed); }

// The library's array, nothrow and sized forms all come here, and its operator delete frees what malloc gave.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
