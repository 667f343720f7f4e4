#!/usr/bin/env bash
# Makes the Debian package in a build tree (cpack -G DEB) and checks it: the files it installs,
# all under /usr, the program it holds running and finding the data folder beside it, and the
# manual page rendered by man -l without a warning.
#
#   bash scripts/check_package.sh BUILD_TREE
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
need_packages man-db groff-base

tree=$1
fail() {
  echo "check_package: $*" >&2
  exit 1
}

rm -f "$tree"/zornix_*.deb
(cd "$tree" && cpack -G DEB >/dev/null) || fail "cpack -G DEB failed in $tree"
debs=("$tree"/zornix_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no zornix_*.deb in $tree"
deb=${debs[0]}

listing=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/bin/zornix ./usr/bin/zornix-biopointers ./usr/share/man/man1/zornix.1 \
  ./usr/share/zornix/TU1.V0 ./usr/share/zornix/TU1.V1 ./usr/share/zornix/ZNX.BIO \
  ./usr/share/zornix/ZNXPTR.BIO; do
  grep -qx "$file" <<<"$listing" || fail "$deb does not hold $file"
done
outside=$(grep -v '^\./$' <<<"$listing" | grep -v '^\./usr/' || true)
[ -z "$outside" ] || fail "$deb installs outside /usr: $outside"
hidden=$(grep '/\.[^/]' <<<"$listing" || true)
[ -z "$hidden" ] || fail "$deb installs hidden files: $hidden"
[ -n "$(dpkg-deb -f "$deb" Depends)" ] || fail "$deb names no libraries it depends on"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
[ "$("$unpacked/usr/bin/zornix" --version)" = "ZORNIX Version 1.0" ] ||
  fail "the packaged zornix does not run"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$unpacked/usr/share/man/man1/zornix.1" \
  2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man -l warns of the manual page: $warnings"
echo "Package $(basename "$deb") holds the program, its data folder and its manual page."
