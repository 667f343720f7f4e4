#!/usr/bin/env bash
# Printing in a real terminal: create a file, add three films and mark the first and the third
# for batch printing, print the marked entries as line listings to a text: target, and compare
# the file with the page the printer setup shapes.
source "$(dirname "$0")/lib.sh"

drive="$E2E_DIR/drive"
printed="$E2E_DIR/printed.txt"
mkdir -p "$drive"

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive" ZORNIX_PRINTER="text:$printed"
e2e_create_video_file b films
e2e_keys Enter                       # " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter                       # " Add " for a file without entries
e2e_add_entry "Jaws" 1 n
e2e_type k                           # marked
e2e_type a
e2e_add_entry "Duel" 2 n
e2e_type a
e2e_add_entry "Alien" 3 y
e2e_type k
e2e_type m
e2e_wait " MAIN - <Esc> to Access "

e2e_keys Down Down Enter             # " Print "
e2e_wait "PRINT - <Esc> to Main"
e2e_keys Down Down Down Down Down Down Enter   # " Marked entries "
e2e_wait "Define Printing Environment"
e2e_wait "(P)rinter or (S)creen:"
e2e_type p
e2e_wait " Print Selection - <Esc> to cancel "
e2e_keys Up Enter                    # " List -- 1 line per entry "
e2e_wait "PRINTER SETUP"
e2e_keys Escape                      # no line to change on the first pass
e2e_wait "Enter the number of the line to change,"
e2e_keys Enter
e2e_wait "Set printer to top of form."
e2e_wait "Press <Return> to begin printing:"
e2e_keys Enter
e2e_wait "PRINT - <Esc> to Main"
[ -s "$printed" ] || e2e_fail "nothing reached $printed"

# The default page: a top margin of 5 lines, the column heading and a blank line, then one line
# per marked entry, as the List view lays them out by title.
expected="$E2E_DIR/expected.txt"
{
  for _ in 1 2 3 4 5; do echo; done
  printf '  TITLE%33sYEAR CATEGORY     RAT. STARS\n' ''
  echo
  printf '  %-76s\n' Jaws Alien
} >"$expected"
cmp -s "$expected" "$printed" || {
  diff <(cat -A "$expected") <(cat -A "$printed") >&2 || true
  e2e_fail "the printed listing is not the expected one"
}

e2e_keys Escape
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_leave_from_access_menu
