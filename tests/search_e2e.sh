#!/usr/bin/env bash
# Searching by director in a real terminal: create a file, add films, find a director's films in
# the Entry view, walk with F and B, change one film's year, delete another, leave and start
# again: the films left are found again, in the order of their years.
source "$(dirname "$0")/lib.sh"

drive="$E2E_DIR/drive"
mkdir -p "$drive"

# The film on view: its entry number on the top line and its title and year.
expect_film() {
  e2e_wait "Entry $1 in FILMS.V"
  e2e_row 3 | grep -qF "Title:       $2" || e2e_fail "entry $1 is not $2"
  e2e_row 3 | grep -qF "Year: $3" || e2e_fail "$2 is not of $3"
  e2e_wait "<Esc> to main menu:"
}

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive"
e2e_create_video_file b films
e2e_keys Enter                       # " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter                       # " Add " for a file without entries
e2e_add_film "Jaws" 1975 "Spielberg, Steven"
e2e_type a
e2e_add_film "Duel" 1971 "Spielberg, Steven"
e2e_type a
e2e_add_film "Alien" 1979 "Scott, Ridley"
e2e_type a
e2e_add_film "Hook" 1991 "Spielberg, Steven"
e2e_type m
e2e_wait " MAIN - <Esc> to Access "

e2e_search_by_director spiel
expect_film 2 Duel 1971
e2e_type f
expect_film 1 Jaws 1975
e2e_type f
expect_film 4 Hook 1991
e2e_type b
expect_film 1 Jaws 1975

# Jaws becomes a film of 1995: after Hook in the chain of its director.
e2e_type e
e2e_wait "Enter the number of the line to change,"
e2e_type 2
e2e_keys Enter
e2e_wait "Year: 1975"                # the line starts from the year it holds
e2e_keys BSpace BSpace
e2e_type 95
e2e_keys Enter
e2e_wait "Enter the number of the line to change,"
e2e_keys Enter
e2e_wait "<Esc> No more changes, <Ctrl>C to cancel:"
e2e_keys Escape
e2e_wait "(C)hange Search, <Esc> to main menu:"
e2e_type f
expect_film 4 Hook 1991
e2e_type d
e2e_wait "Type 'D' to delete entry,"
e2e_type d
e2e_wait "(B)ack, (F)orward, (C)hange search,"
e2e_type f                           # the walk goes on: nothing after Hook but Jaws, found already
e2e_wait "Entry not found. Choices: (B)ack,"
e2e_type m
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_leave_from_access_menu

report=$("$1" check "$drive/films") || e2e_fail "zornix check: $report"

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive"
e2e_select_video_file b
e2e_wait "File:  FILMS.V"
e2e_keys Enter                       # " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_search_by_director SPIELBERG
expect_film 2 Duel 1971
e2e_type f
expect_film 1 Jaws 1995
e2e_type f
e2e_wait "Entry not found. Choices: (B)ack,"
e2e_type m
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_wait "ACCESS MENU"
e2e_keys Escape Enter
e2e_wait "Do you want to work"
e2e_type n
e2e_expect_status 0
e2e_expect_usable_terminal
