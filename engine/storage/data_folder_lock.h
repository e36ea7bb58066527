#pragma once

#include <string>

#include "engine/storage/file_descriptor.h"

namespace Engine {

// Keeps a second copy of the application out of the data folder, where each would overwrite the other's progress.
// The system lets go of the lock however the process ends.
class DataFolderLock {
 public:
  // Creates the folder if it can. Throws std::runtime_error when another process holds it.
  explicit DataFolderLock(const std::string& folder);

 private:
  FileDescriptor folder_;
};

}  // namespace Engine
