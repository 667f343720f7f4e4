#!/usr/bin/env bash
# A catalogue made in a real terminal is there after a restart: create a video file on a drive
# mapped to a folder, add three entries, leave, start again, select it; the checker finds it sound.
source "$(dirname "$0")/lib.sh"

drive="$E2E_DIR/drive"
mkdir -p "$drive"

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive"
e2e_create_video_file b films
e2e_keys Enter                       # the bar waits on " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter                       # " Add " for a file without entries
e2e_add_entry "Jaws" 1 n
e2e_type a
e2e_add_entry "The Abyss" 2 n
e2e_type a
e2e_add_entry "Casablanca" 3 n
e2e_type m
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_wait "ACCESS MENU"
e2e_keys Escape                      # the bar moves to " Exit to DOS "
e2e_keys Enter
e2e_wait "Do you want to work"
e2e_type n
e2e_expect_status 0

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive"
e2e_select_video_file b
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
# And the checker finds the set sound, named as a user would type it.
report=$("$1" check "$drive/films") || e2e_fail "zornix check: $report"
[ "$report" = "No faults: the video file is sound." ] || e2e_fail "zornix check: $report"

e2e_keys Escape Enter
e2e_wait "Do you want to work"
e2e_type n
e2e_expect_status 0
e2e_expect_usable_terminal
