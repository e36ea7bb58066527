/*
 * Makes a uniquely named folder, in which tests can put files, and deletes it recursively at the
 * end.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "tumbo-test-XXXXXX") {
  // mkdtemp replaces the X's in place, so `path_` then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view file, std::string_view content) const {
  const fs::path path = *this / file;
  fs::create_directories(path.parent_path());
  fs::remove(path);
  std::ofstream(path, std::ios::binary) << content;
}
