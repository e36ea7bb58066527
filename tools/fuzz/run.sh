#!/usr/bin/env bash
# Fuzzes one target under the fuzz build, guided by coverage: tools/fuzz/run.sh TARGET SECONDS [SEED].
# It grows a corpus of its own in build-fuzz/corpus/TARGET from the one checked in, and leaves each input that failed
# in build-fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
target=$1 seconds=$2 seed=${3:-1}
program=build-fuzz/fuzz_$target
[[ -x $program ]] || { echo "Build it first: cmake --preset fuzz && cmake --build --preset fuzz -j 4" >&2; exit 2; }

mkdir -p "build-fuzz/corpus/$target" "build-fuzz/findings/$target"
export TUMBO_ASSETS=${TUMBO_ASSETS:-$PWD/build/assets}  # the baked assets of the release build
# The targets log every malformed input, so their standard error is closed; libFuzzer reports on a copy of it.
exec "$program" -seed="$seed" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target/" \
  "build-fuzz/corpus/$target" "tools/fuzz/corpus/$target"
