#pragma once

#include <string>
#include <string_view>

// A fresh folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view file) const { return (path_ + '/').append(file); }

  // Creates missing folders, and replaces a link instead of writing through it.
  void Write(std::string_view file, std::string_view content) const;

 private:
  std::string path_;
};
