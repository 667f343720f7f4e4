#!/usr/bin/env bash
# The pointer-file tool as a user runs it: the shipped biographies give the shipped pointer
# file, and a refused biography file leaves the pointer file already there untouched.
#   biopointers_test.sh TOOL DATA_FOLDER
set -euo pipefail
tool=$(realpath -- "$1")
data=$(realpath -- "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/zornix-biopointers.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$data/ZNX.BIO" "$work/ZNX.BIO"
(cd "$work" && "$tool" >/dev/null) || fail "the shipped biographies were refused"
cmp "$work/ZNXPTR.BIO" "$data/ZNXPTR.BIO" || fail "ZNXPTR.BIO differs from the shipped one"

for i in $(seq 201); do printf '\\Name %d\r\nText.\r\n' "$i"; done >"$work/MANY.BIO"
if "$tool" "$work/MANY.BIO" "$work/ZNXPTR.BIO" 2>"$work/err"; then
  fail "201 biographies were accepted"
else
  [ $? -eq 1 ] || fail "a refusal must end with status 1"
fi
grep -q "201 biographies" "$work/err" || fail "no clear message: $(cat "$work/err")"
cmp "$work/ZNXPTR.BIO" "$data/ZNXPTR.BIO" || fail "a refusal changed the pointer file"
[ -z "$(find "$work" -name '*.new')" ] || fail "a refusal left a partial file"

! "$tool" "$work/MISSING.BIO" 2>/dev/null || fail "a missing biography file was accepted"
