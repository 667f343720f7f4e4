#!/usr/bin/env bash
# Entries confirmed in the add loop are on the disk at once: killing the program at the choice
# prompt of the second entry, before the batch is indexed, loses neither. Both records wait with
# the status digit "0" (not yet in the indexes) for recovery to pick them up.
source "$(dirname "$0")/lib.sh"

drive="$E2E_DIR/drive"
mkdir -p "$drive"

add_entry() {
  e2e_wait "Entry # $2 in FILMS.V"
  e2e_type "$1"
  e2e_keys Enter
  e2e_keys Escape          # ends the walk through the lines
  e2e_wait "Enter the number of the line to change,"
  e2e_keys Enter           # nothing more to change
  e2e_wait "Add to Hot List? (Y/N):"
  e2e_type "$3"
  e2e_wait "(A)dd new entry, (M)ain Menu:"
}

e2e_start "$1" ZORNIX_DRIVE_B="$drive"
e2e_wait "Do you want color? (Y/N):" 15
e2e_type y
e2e_wait "ACCESS MENU"
e2e_keys Down Down Down Down Enter   # " Create a new video file "
e2e_wait "(or <ESC> to cancel):"
e2e_type b
e2e_wait "Subdirectory Selection"
e2e_keys Enter
e2e_wait "Press 'C' to continue"
e2e_type c
e2e_wait "Name the new video file"
e2e_type films
e2e_keys Enter
e2e_wait "INDEX SELECTION"
e2e_keys Enter
e2e_wait "Press <Return> to create the video file"
e2e_keys Enter
e2e_wait "File:  FILMS.V"
e2e_keys Enter                       # " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter                       # " Add "
add_entry "Jaws" 1 y
e2e_type a
add_entry "The Abyss" 2 n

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
