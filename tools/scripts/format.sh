#!/usr/bin/env bash
# Lays out every C++ file with clang-format. With --check it changes nothing and fails on a file that would change.
set -euo pipefail
cd "$(dirname "$0")/../.."
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror) || mode=(-i)
find engine framework game app tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
