#!/usr/bin/env bash
# Builds ZORNIX and runs every test (unit and end-to-end), then does it all again in a tree
# built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

need_build_packages tmux
jobs=$(nproc 2>/dev/null || echo 2)

build_tree build -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build -j"$jobs" --output-on-failure

build_tree build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZORNIX_SANITIZE=ON
ctest --test-dir build-sanitize -j"$jobs" --output-on-failure
echo "All tests passed, also with the sanitizers."
