#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>

namespace Engine {
namespace {

// The folder itself is locked rather than a file in it, which works on a full or read-only disk too.
int OpenFolder(const std::string& folder) {
  std::error_code reportedWhenSaving;
  std::filesystem::create_directories(folder, reportedWhenSaving);
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : folder_(OpenFolder(folder)) {
  if (folder_.isOpen() && flock(folder_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("Another copy is already running on the data folder " + folder + '.');
  }
}

}  // namespace Engine
