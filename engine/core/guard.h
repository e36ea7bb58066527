#pragma once

namespace Engine {

// Call only inside a catch block.
void LogCurrentException();

// Runs code that the engine did not write: an exception is logged and the frame goes on. False if it threw.
template <class Callable>
bool Guard(Callable&& callable) {
  try {
    callable();
    return true;
  } catch (...) {
    LogCurrentException();
    return false;
  }
}

}  // namespace Engine
