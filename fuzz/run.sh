#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a set time, each from a scratch copy of its seed
# corpus, so what the fuzzer adds stays in the build folder and the committed seeds stay small.
# Usage: fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
seconds=${2:?seconds per target}

# target:seed folder
targets=(board_fuzz:board board_list_fuzz:board names_fuzz:names records_fuzz:records saved_game_fuzz:saved_game messages_fuzz:messages)

mkdir -p "$build/artifacts"
for entry in "${targets[@]}"; do
  target=${entry%%:*}
  seeds=fuzz/corpus/${entry#*:}
  corpus=$build/corpus/$target
  log=$build/$target.log
  mkdir -p "$corpus"
  cp "$seeds"/* "$corpus"/
  echo "fuzz: $target for ${seconds} s ..."
  # A run that takes seconds over one input is a fault as well (-timeout); leaks are reported.
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $target FAILED; the input is in $build/artifacts/, the whole log in $log" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $target ok, $runs runs, corpus $(find "$corpus" -type f | wc -l) inputs"
done
