# Shared by run.sh and test.sh: install the Debian packages that are missing, then configure and
# build a tree. Sourced, not run.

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

# build_tree DIR [CMAKE OPTION...]: configures (once) and builds the tree in DIR.
build_tree() {
  local dir=$1
  shift
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
  cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc 2>/dev/null || echo 2)"
}
