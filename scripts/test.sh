#!/usr/bin/env bash
# Builds ZORNIX and runs the unit tests with g++, again with clang++ in a tree built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and once more optimised, as run.sh builds the
# program (what an optimiser may move, a debug build never shows), where the end-to-end scripts
# run too, on the program as it ships; every build treats warnings as errors. First of all the
# includes must run down the floors and no floor may name the state of one above it
# (scripts/check_layers.sh, scripts/check_state.sh); last of all every fuzz harness runs for
# three seconds (scripts/fuzz.sh). The optimised tree also makes the Debian package and checks
# it (scripts/check_package.sh).
#
# The three trees build and test side by side, and the fuzz harnesses build with them: each
# tree's tests leave most of the machine idle, and another tree's build takes that time. Each
# goes to its own log, build-logs/TREE.log, shown whole when it fails; a run that passes shows
# what each tree's tests came to.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

need_build_packages tmux clang libclang-rt-dev
need_packages man-db groff-base
jobs=$(nproc 2>/dev/null || echo 2)

bash scripts/check_layers.sh
bash scripts/check_state.sh

# The debug trees build what their tests run; the program and the benchmarks are built (and the
# program run) in the optimised tree.
unit_tests() {  # TREE CMAKE OPTION...
  configure_tree "$@" &&
    cmake --build "$1" --target zornix_tests zornix-biopointers --parallel "$jobs" &&
    ctest --test-dir "$1" -j"$jobs" --output-on-failure --label-exclude e2e
}
shipped_tests() {  # TREE CMAKE OPTION...
  build_tree "$@" && ctest --test-dir "$1" -j"$jobs" --output-on-failure &&
    bash scripts/check_package.sh "$1"
}

# start NAME NICENESS COMMAND...: runs the command in the background, a process group of its
# own (ended with this script however it ends), its output in build-logs/NAME.log, at the
# NICENESS given. The optimised tree has the first claim on the processors, the others take
# what it leaves: it is the longest way through, and its end-to-end scripts wait on the screens
# of a real terminal, which should not wait on a compiler as well.
mkdir -p build-logs
declare -A name_of=()
start() {
  local name=$1 niceness=$2
  shift 2
  set -m
  (renice -n "$niceness" -p "$BASHPID" >/dev/null && "$@") >"build-logs/$name.log" 2>&1 &
  name_of[$!]=$name
  set +m
}
stop_all() {
  local pid
  for pid in "${!name_of[@]}"; do kill -- -"$pid" 2>/dev/null || true; done
}
trap stop_all EXIT

# The optimised tree keeps only line tables: the compiler makes the same code whatever the debug
# information, a failure's backtrace still names its lines, and it builds sooner.
start optimised 0 shipped_tests build-optimised -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_COMPILER=g++ -DZORNIX_WERROR=ON
start g++ 19 unit_tests build -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ -DZORNIX_WERROR=ON
start sanitize 19 unit_tests build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DZORNIX_SANITIZE=ON -DZORNIX_WERROR=ON
start fuzz-build 19 build_fuzzers
echo "Building and testing with g++, clang++ and the sanitizers, and optimised (build-logs/)..."

while [ "${#name_of[@]}" -gt 0 ]; do
  status=0
  wait -n -p done "${!name_of[@]}" || status=$?
  name=${name_of[$done]}
  unset "name_of[$done]"
  if [ "$status" -ne 0 ]; then
    cat "build-logs/$name.log" >&2
    echo "The $name run failed (its log above: build-logs/$name.log)." >&2
    exit 1
  fi
  grep -hE '^(100% tests passed|Package )' "build-logs/$name.log" | sed "s/^/$name: /" || true
done

bash scripts/fuzz.sh 3
echo "All tests passed, with g++, with clang++ and the sanitizers, and optimised; the fuzzers found nothing."
