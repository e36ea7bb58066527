#!/usr/bin/env bash
# Runs a monkey on many seeds, four at a time, keeps the report of each seed that fails, and sums what all of them
# reached.
#   soak.sh MONKEY FIRST_SEED SEEDS MINUTES_EACH [LOG_FOLDER]
set -euo pipefail
monkey=$(readlink -f "$1") first=$2 seeds=$3 minutes=$4 logs=${5:-$(mktemp -d)}
mkdir -p "$logs"
seq "$first" $((first + seeds - 1)) |
  xargs -P 4 -I{} sh -c "'$monkey' --seed {} --minutes $minutes --picture '$logs/{}.png' >'$logs/{}.out' 2>'$logs/{}.err' ||
    echo 'seed {} failed'"
cat "$logs"/*.out | awk -v logs="$logs" '
  /^seed [0-9]+:/ { for (i = 3; i < NF; ++i) if ($(i + 1) ~ /^(minutes|runs|continues|results|draws),?$/) sum[$(i + 1)] += $i; ++passed }
  /^seed [0-9]+,/ { print; ++failed }
  END {
    printf "%d seeds passed, %d failed, %.1f hours of game time, %d runs, %d continues, %d results, %d draws; logs in %s\n",
      passed, failed, sum["minutes,"] / 60, sum["runs,"], sum["continues,"], sum["results,"], sum["draws,"], logs
  }'
