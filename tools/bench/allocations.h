#pragma once

#include <cstdint>

// Counts the calls of the global operator new in this program, on every thread.
namespace Allocations {

uint64_t count();

}  // namespace Allocations
