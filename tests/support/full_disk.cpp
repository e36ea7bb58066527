#include "tests/support/full_disk.h"

#include <csignal>

FullDisk::FullDisk() {
  std::signal(SIGXFSZ, SIG_IGN);  // so that the write fails instead of ending the process
  getrlimit(RLIMIT_FSIZE, &normal_);
  const rlimit none{0, normal_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal_); }
