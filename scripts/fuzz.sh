#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer (and AddressSanitizer and UBSan) in
# build-fuzz, then runs every target at once, each for SECONDS (default 60) on a copy of its
# seed corpus, and fails when any of them finds a crash, a leak or undefined behaviour.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets=(level language script preferences picture links run)
BUILD_DIR=build-fuzz BUILD_TYPE=Release CXX=clang++ TARGETS="${targets[*]/#/fuzz_}" ./scripts/build.sh \
  -DSAGUARO_FUZZ=ON -DSAGUARO_TESTS=OFF -DSAGUARO_BENCH=OFF
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
pids=()
for t in "${targets[@]}"; do
  work="build-fuzz/runs/$t"
  rm -rf "$work" && mkdir -p "$work/corpus"
  cp fuzz/corpus/"$t"/* "$work/corpus/"
  # One process each, no forks: the corpus grows in the run's copy, the seeds stay as they are.
  unwind=""
  [ "$t" = picture ] && unwind=":fast_unwind_on_malloc=0"
  (cd "$work" && ASAN_OPTIONS="$ASAN_OPTIONS$unwind" exec ../../fuzz/fuzz_"$t" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 corpus >log.txt 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${targets[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' \
      "build-fuzz/runs/${targets[$i]}/log.txt" | grep -o '[0-9]*$') runs, no fault"
  else
    echo "fuzz: ${targets[$i]} found a fault; its log is build-fuzz/runs/${targets[$i]}/log.txt" >&2
    tail -40 "build-fuzz/runs/${targets[$i]}/log.txt" >&2
    failed=1
  fi
done
exit "$failed"
