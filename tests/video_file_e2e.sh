#!/usr/bin/env bash
# A catalogue made in a real terminal is there after a restart: create a video file on a drive
# mapped to a folder, add three entries, leave, start again, select it.
source "$(dirname "$0")/lib.sh"

drive="$E2E_DIR/drive"
mkdir -p "$drive"

start_program() {
  e2e_start "$1" ZORNIX_DRIVE_B="$drive"
  e2e_wait "Do you want color? (Y/N):" 15
  e2e_type y
  e2e_wait "ACCESS MENU"
}

add_entry() {
  e2e_wait "Entry # $2 in FILMS.V"
  e2e_type "$1"
  e2e_keys Enter
  e2e_keys Escape          # ends the walk through the lines
  e2e_wait "Enter the number of the line to change,"
  e2e_keys Enter           # nothing more to change
  e2e_wait "Add to Hot List? (Y/N):"
  e2e_type n
  e2e_wait "(A)dd new entry, (M)ain Menu:"
  e2e_type "$3"
}

start_program "$1"
e2e_keys Down Down Down Down Enter   # from " Select a video file " to " Create a new video file "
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
e2e_keys Enter                       # the bar waits on " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter                       # " Add " for a file without entries
add_entry "Jaws" 1 a
add_entry "The Abyss" 2 a
add_entry "Casablanca" 3 m
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_wait "ACCESS MENU"
e2e_keys Escape                      # the bar moves to " Exit to DOS "
e2e_keys Enter
e2e_wait "Do you want to work"
e2e_type n
e2e_expect_status 0

e2e_tmux kill-server >/dev/null 2>&1 || true
rm -f "$E2E_STATUS"
start_program "$1"
e2e_keys Enter                       # " Select a video file "
e2e_wait "(or <ESC> to cancel):"
e2e_type b
e2e_wait "Subdirectory Selection"
e2e_keys Enter
e2e_wait "Select a video file -- <Esc> to cancel"
e2e_screen | grep -qF "FILMS" || e2e_fail "FILMS is not offered"
e2e_keys Enter
e2e_wait "File:  FILMS.V"
e2e_row 18 | grep -qF "No.:   3" || e2e_fail "the status panel does not show 3 entries"

# Three linked records of 778 bytes on the disk, in the name the program gave them.
[ "$(stat -c %s "$drive/FILMS.V")" = $((3 * 778)) ] || e2e_fail "FILMS.V is not three records"
for n in 0 1 2; do
  [ "$(dd if="$drive/FILMS.V" bs=1 skip=$((n * 778)) count=1 status=none)" = 1 ] ||
    e2e_fail "record $((n + 1)) is not linked"
done
title=$(dd if="$drive/FILMS.V" bs=1 skip=$((2 * 778 + 61)) count=10 status=none)
[ "$title" = "Casablanca" ] || e2e_fail "record 3 holds '$title'"

e2e_keys Escape Enter
e2e_wait "Do you want to work"
e2e_type n
e2e_expect_status 0
e2e_expect_usable_terminal
