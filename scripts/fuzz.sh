#!/usr/bin/env bash
# Builds the fuzz harnesses of fuzz/ with clang++ and libFuzzer (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them side by side, each for SECONDS seconds (default 3),
# all of them or those named:
#
#   bash scripts/fuzz.sh                  # every harness for 3 seconds, as the test command does
#   bash scripts/fuzz.sh 3600 video_file  # one harness for an hour
#
# Each starts from its seeds in fuzz/corpus/HARNESS and keeps what it finds in
# build-fuzz/corpus/HARNESS, so the seeds in the repository stay as the program writes them. A
# crash, hang, leak or sanitizer report fails the run; the input that did it is kept as
# build-fuzz/crash-* (or leak-, timeout-, oom-) and its log in build-fuzz/logs/HARNESS.log.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

seconds=${1:-3}
shift || true
need_build_packages clang libclang-rt-dev
build_fuzzers

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for source in "$ZORNIX_ROOT"/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    harnesses+=("$name")
  done
fi

out=$ZORNIX_ROOT/build-fuzz
# A smaller store of freed memory than AddressSanitizer's 256 MB keeps ten harnesses side by
# side within a small machine's memory.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64}
mkdir -p "$out/logs"
pids=()
for h in "${harnesses[@]}"; do
  [ -x "$out/fuzz/${h}_fuzz" ] || { echo "No harness $h (fuzz/${h}_fuzz.cpp)" >&2; exit 2; }
  mkdir -p "$out/corpus/$h"
  seeds=()
  [ -d "$ZORNIX_ROOT/fuzz/corpus/$h" ] && seeds=("$ZORNIX_ROOT/fuzz/corpus/$h")
  # Ten seconds for one input is a hang (the slowest take a third of one); 2 GB is more than
  # any reader may take.
  (cd "$out" && exec "fuzz/${h}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 "corpus/$h" "${seeds[@]}") >"$out/logs/$h.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!harnesses[@]}"; do
  h=${harnesses[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o '^stat::number_of_executed_units: *[0-9]*' "$out/logs/$h.log" | grep -o '[0-9]*$')
    echo "fuzz $h: ${runs:-?} inputs in ${seconds}s, nothing found"
  else
    failed=1
    echo "fuzz $h FOUND A FAULT; its log, build-fuzz/logs/$h.log, ends:" >&2
    tail -n 40 "$out/logs/$h.log" >&2
  fi
done
[ "$failed" -eq 0 ] || exit 1
