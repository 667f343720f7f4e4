#!/usr/bin/env bash
# The real binary's command line: help and version on standard output with status 0, the usage
# line on standard error with status 2 for anything else, and check's status 2 for a file that
# is not there, which it does not make; so too for the full-screen program asked to open it,
# which says so without taking the terminal over.
source "$(dirname "$0")/lib.sh"

bin=$1
usage="usage: zornix [--help | --version | check PATH/NAME | export --csv|--json PATH/NAME [-o FILE] | find [--csv|--json] PATH/NAME TERM... | import --csv FILE PATH/NAME [--strict] [--new-only] [--column THEIRS=OURS]... [--skip N]]"

out=$("$bin" --help) || e2e_fail "--help ended with $?"
[ "$(head -n 1 <<<"$out")" = "$usage" ] || e2e_fail "--help printed: $out"
out=$("$bin" --version) || e2e_fail "--version ended with $?"
[ "$out" = "ZORNIX Version 1.0" ] || e2e_fail "--version printed: $out"

for args in "--bogus" "check" "check a b" "help me" "--mono --colour"; do
  status=0
  # shellcheck disable=SC2086 # the words are the arguments
  err=$("$bin" $args 2>&1 >/dev/null) || status=$?
  [ "$status" = 2 ] || e2e_fail "zornix $args ended with $status"
  [ "$err" = "$usage" ] || e2e_fail "zornix $args told: $err"
done

status=0
err=$("$bin" check "$E2E_WORK/films" 2>&1 >/dev/null) || status=$?
[ "$status" = 2 ] || e2e_fail "check of a missing file ended with $status"
[ "$err" = "zornix: there is no video file $E2E_WORK/films" ] || e2e_fail "check told: $err"
[ -z "$(ls -A "$E2E_WORK")" ] || e2e_fail "check made files: $(ls "$E2E_WORK")"

status=0
err=$("$bin" "$E2E_WORK/films" --mono 2>&1 >/dev/null) || status=$?
[ "$status" = 2 ] || e2e_fail "opening a missing file ended with $status"
[ "$err" = "zornix: there is no video file $E2E_WORK/films" ] || e2e_fail "it told: $err"
