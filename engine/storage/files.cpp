/*
 * Finds, reads, replaces and removes files outside the assets. Both ways of writing fill a draft
 * and rename it over the file, and differ only in whether the draft is synced before that. A
 * failed write removes the draft and throws with the system's reason.
 */
#include "engine/storage/files.h"

#include <fcntl.h>

#include <filesystem>

#include "engine/core/read_file.h"
#include "engine/core/resources.h"
#include "engine/host/application.h"
#include "engine/storage/file_descriptor.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// write may take only part of the bytes: after 4096 of 10000, the loop goes on with the other
// 5904. An interrupted call returns -1, which counts as nothing written and is tried again. On
// failure the unfinished file is left to the caller.
bool WriteWhole(const std::string& file, std::string_view bytes, bool sync) {
  const FileDescriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!out.isOpen()) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(out.number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  return !sync || fdatasync(out.number()) == 0;
}

// Through a draft that takes the file's place only once it is whole, so that a reader finds the old file or the new.
void WriteThroughDraft(const std::string& file, std::string_view bytes, bool sync) {
  // The draft lies beside the file, since rename cannot move it across file systems.
  const std::string draft = file + ".draft";
  if (WriteWhole(draft, bytes, sync) && rename(draft.c_str(), file.c_str()) == 0) return;
  // Kept before unlink, which may overwrite errno.
  const int reason = errno;
  unlink(draft.c_str());
  throw std::system_error(reason, std::generic_category(), "Cannot write " + file);
}

}  // namespace

const std::string& Files::dataFolder() { return Application::options().dataFolder; }
std::string Files::shippedFolder() { return Join(Resources::folder(), "data"); }
std::string Files::Join(std::string_view folder, std::string_view path) { return fs::path(folder) / path; }

bool Files::Exists(const std::string& file) {
  // With an error code, a path that cannot be reached counts as absent instead of throwing.
  std::error_code unreachable;
  return fs::is_regular_file(file, unreachable);
}

std::optional<std::string> Files::Read(const std::string& file) { return ReadFile(file); }

void Files::Write(const std::string& file, std::string_view bytes) { WriteThroughDraft(file, bytes, true); }
void Files::WriteCopy(const std::string& file, std::string_view bytes) { WriteThroughDraft(file, bytes, false); }

void Files::CreateFolder(const std::string& folder) { fs::create_directories(folder); }

void Files::Remove(const std::string& file) {
  // Exists is true only for regular files, so a folder is left alone, also when
  // RemoveFilesDirectlyIn comes upon one.
  if (Exists(file)) fs::remove(file);
}

void Files::RemoveFilesDirectlyIn(const std::string& folder) {
  if (!fs::is_directory(folder)) return;
  for (const auto& entry : fs::directory_iterator(folder)) Remove(entry.path());
}

}  // namespace Engine
