#pragma once

#include <sys/resource.h>

// While it lives, no file of this process can grow: a write that would make one longer fails as on a full disk.
class FullDisk {
 public:
  FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit normal_;
};
