# Shared by run.sh and test.sh: install the Debian packages that are missing, then configure and
# build a tree. Sourced, not run; works from whatever folder the caller is in.

ZORNIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need_packages PACKAGE...: installs what is not installed yet (apt-get update only then), as
# root or through sudo; otherwise says exactly what to install and fails.
need_packages() {
  local missing=() p
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "Not a Debian system: make sure these (or their equivalents) are installed: $*" >&2
    return 0
  fi
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then
      sudo=(sudo)
    else
      echo "Please install these packages (as root): apt-get install ${missing[*]}" >&2
      return 1
    fi
  fi
  echo "Installing ${missing[*]} ..."
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
     ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
       --no-install-recommends "${missing[@]}" </dev/null; then
    echo "Could not install them. Please install: apt-get install ${missing[*]}" >&2
    return 1
  fi
}

# The packages every build needs; ninja-build is used when it is there or can be had.
need_build_packages() {
  need_packages libncurses-dev cmake g++ libgtest-dev "$@" || return 1
  command -v ninja >/dev/null 2>&1 || need_packages ninja-build 2>/dev/null ||
    need_packages make || return 1
}

# configure_tree DIR [CMAKE OPTION...]: configures the tree in DIR (below the checkout), saying
# nothing unless it fails. A tree made with another compiler than the one asked for is made
# anew, since CMake cannot change the compiler of a tree.
configure_tree() {
  local dir=$ZORNIX_ROOT/$1 option compiler="" options=()
  shift
  for option in "$@"; do
    case $option in
      -DCMAKE_CXX_COMPILER=*)
        compiler=$(command -v "${option#*=}") || { echo "No ${option#*=} found" >&2; return 1; }
        option=-DCMAKE_CXX_COMPILER=$compiler
        ;;
    esac
    options+=("$option")
  done
  if [ -n "$compiler" ] && [ -f "$dir/CMakeCache.txt" ] &&
     ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
  local log
  log=$(cmake -S "$ZORNIX_ROOT" -B "$dir" "${generator[@]}" "${options[@]}" 2>&1) || {
    echo "$log" >&2
    return 1
  }
}

# build_tree DIR [CMAKE OPTION...]: configures the tree and builds all of it.
build_tree() {
  configure_tree "$@" || return 1
  cmake --build "$ZORNIX_ROOT/$1" --parallel "$(nproc 2>/dev/null || echo 2)"
}

# build_fuzzers [JOBS]: configures build-fuzz and builds the fuzz harnesses of fuzz/ in it,
# with clang++ and libFuzzer (AddressSanitizer and UndefinedBehaviorSanitizer too).
build_fuzzers() {
  configure_tree build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZORNIX_FUZZ=ON -DZORNIX_WERROR=ON || return 1
  cmake --build "$ZORNIX_ROOT/build-fuzz" --target fuzzers \
    --parallel "${1:-$(nproc 2>/dev/null || echo 2)}"
}

# build_program DIR [CMAKE OPTION...]: configures the tree and builds the program and the
# biography pointer tool that the README has the user run. A build that has nothing to do
# prints nothing; one that does shows its lines.
build_program() {
  configure_tree "$@" || return 1
  local idle='^\[0/[0-9]+\] Re-checking globbed directories|^ninja: no work to do|'
  idle+='^\[ *[0-9]+%\] Built target |^Consolidate compiler generated dependencies'
  local status=0
  cmake --build "$ZORNIX_ROOT/$1" --target zornix zornix-biopointers --parallel "$(nproc 2>/dev/null || echo 2)" 2>&1 |
    { grep --line-buffered -vE "$idle" || true; } || status=$?
  return "$status"
}
