#!/usr/bin/env bash
# Entries confirmed in the add loop are on the disk at once: killing the program at the choice
# prompt of the second entry, before the batch is indexed, loses neither. Both records wait with
# the status digit "0" (not yet in the indexes) for recovery to pick them up, as the checker says.
source "$(dirname "$0")/lib.sh"

drive="$E2E_DIR/drive"
mkdir -p "$drive"

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive"
e2e_create_video_file b films
e2e_keys Enter                       # " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter                       # " Add "
e2e_add_entry "Jaws" 1 y
e2e_type a
e2e_add_entry "The Abyss" 2 n

pid=$(e2e_program_pid)
[ -n "$pid" ] || e2e_fail "no program process"
kill -9 "$pid"
e2e_wait_exit >/dev/null

record() { dd if="$drive/FILMS.V" bs=1 skip=$(($1 * 778 + $2)) count="$3" status=none; }

size=$(stat -c %s "$drive/FILMS.V")
[ "$size" = $((2 * 778)) ] || e2e_fail "FILMS.V is $size bytes, not two records"
want_titles=("Jaws" "The Abyss")
want_hot=(Y N)
for n in 0 1; do
  [ "$(record "$n" 0 61)" = "0$(printf '0%.0s' {1..60})" ] ||
    e2e_fail "record $((n + 1)) does not wait with the empty header"
  title=$(record "$n" 61 37)
  [ "$title" = "$(printf '%-37s' "${want_titles[$n]}")" ] || e2e_fail "record $((n + 1)) holds '$title'"
  [ "$(record "$n" 777 1)" = "${want_hot[$n]}" ] || e2e_fail "record $((n + 1)) lost its Hot List answer"
done

status=0
report=$("$1" check "$drive/FILMS.V") || status=$?
[ "$status" = 1 ] || e2e_fail "zornix check ended with $status: $report"
[ "$(tail -n 1 <<<"$report")" = "2 faults: Recover lost data would mend them." ] ||
  e2e_fail "zornix check: $report"
