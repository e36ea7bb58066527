/*
 * Asks for the size first and then reads exactly that many bytes, so a file that shrinks in
 * between gives nothing.
 */
#include "engine/core/read_file.h"

#include <filesystem>
#include <fstream>

namespace Engine {

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

}  // namespace Engine
