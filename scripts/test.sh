#!/usr/bin/env bash
# Builds ZORNIX and runs the unit tests with g++, then again with clang++ in a tree built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and once more optimised, as run.sh builds the
# program (what an optimiser may move, a debug build never shows), where the end-to-end scripts
# run too, on the program as it ships; every build treats warnings as errors. First of all the
# includes must run down the floors and no floor may name the state of one above it
# (scripts/check_layers.sh, scripts/check_state.sh); last of all every fuzz harness runs for
# three seconds (scripts/fuzz.sh). The optimised tree also makes the Debian package and checks
# it (scripts/check_package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

need_build_packages tmux clang libclang-rt-dev
jobs=$(nproc 2>/dev/null || echo 2)

bash scripts/check_layers.sh
bash scripts/check_state.sh

# The fuzz harnesses build meanwhile, at the lowest priority and on half the cores: they take
# the time the other builds and the tests leave idle. fuzz.sh finishes that build, and shows
# what failed in it, before the harnesses run. The build is a process group of its own (set
# -m), ended with the script however it ends.
set -m
(exec nice -n 19 bash -c 'source scripts/setup.sh && build_fuzzers "$1"' _ \
  $(((jobs + 1) / 2)) >/dev/null 2>&1) &
fuzz_build=$!
set +m
trap 'kill -- -"$fuzz_build" 2>/dev/null || true' EXIT

build_tree build -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ -DZORNIX_WERROR=ON
ctest --test-dir build -j"$jobs" --output-on-failure --label-exclude e2e

build_tree build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DZORNIX_SANITIZE=ON -DZORNIX_WERROR=ON
ctest --test-dir build-sanitize -j"$jobs" --output-on-failure --label-exclude e2e

build_tree build-optimised -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
  -DZORNIX_WERROR=ON
ctest --test-dir build-optimised -j"$jobs" --output-on-failure
bash scripts/check_package.sh build-optimised

wait "$fuzz_build" || true
bash scripts/fuzz.sh 3
echo "All tests passed, with g++, with clang++ and the sanitizers, and optimised; the fuzzers found nothing."
