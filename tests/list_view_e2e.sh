#!/usr/bin/env bash
# The List view in a real terminal: 40 films listed through the Title index, paged forward and
# back, one opened with Return and the list shown again; then all of them found by fields in the
# List view, to the last page with End, and sorted by star rating.
source "$(dirname "$0")/lib.sh"

drive="$E2E_DIR/drive"
mkdir -p "$drive"

words=(Alpha Bravo Charlie Delta Echo Foxtrot Golf Hotel India Juliet Kilo Lima Mike November
  Oscar Papa Quebec Romeo Sierra Tango Uniform Victor Whiskey Xray Yankee Zulu)
# Film i (0..39): a word and 1 or 2, of 1950 + i, with i mod 6 stars (none for 0).
title() { echo "${words[$(($1 % 26))]} $(($1 / 26 + 1))"; }

# add_film I: on a new entry's form, title and year, then the Star Rating by its line number.
add_film() {
  local stars=$(($1 % 6))
  e2e_wait "Entry # $(($1 + 1)) in FILMS.V"
  e2e_type "$(title "$1")"
  e2e_keys Enter
  e2e_type $((1950 + $1))
  e2e_keys Enter
  e2e_keys Escape
  e2e_wait "Enter the number of the line to change,"
  if [ "$stars" -gt 0 ]; then
    e2e_type 9
    e2e_keys Enter
    e2e_wait "Rating is from 1 to 5 stars"
    e2e_type "$stars"
    e2e_keys Enter
    e2e_wait_gone "Rating is from 1 to 5 stars"
  fi
  e2e_keys Enter
  e2e_wait "Add to Hot List? (Y/N):"
  e2e_type n
  e2e_wait "(A)dd new entry, (M)ain Menu:"
}

# expect_line ROW TEXT: the list line on ROW starts with TEXT (after the frame and a blank).
expect_line() {
  local want="║ $2"
  local deadline=$((SECONDS + 10))
  until [[ "$(e2e_row "$1")" == "$want"* ]]; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "row $1 is not '$2'"
    sleep 0.05
  done
}

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive"
e2e_create_video_file b films
e2e_keys Enter                       # " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter                       # " Add " for a file without entries
for i in $(seq 0 39); do
  add_film "$i"
  [ "$i" -lt 39 ] && e2e_type a
done
e2e_type m
e2e_wait " MAIN - <Esc> to Access " 30

# The Title index from "A" to "ZZ": 18 lines a page, the walk going on with PgDn.
e2e_keys Enter
e2e_wait "SEARCH - <Esc> to Main"
e2e_keys Down Down Down Enter        # " Index "
e2e_wait "INDEX - <Esc> to Main"
e2e_keys Enter                       # " Title "
e2e_wait "<Esc> done, <Ctrl>C cancel"
e2e_keys Escape
e2e_wait "Searching in Title order."
e2e_wait "<Return> to view entry"
e2e_row 4 | grep -qF "TITLE                                 YEAR CATEGORY     RAT. STARS" || e2e_fail "no column heading"
expect_line 5 "Alpha 1 "
expect_line 6 "Alpha 2 "
expect_line 22 "India 2 "
e2e_keys PageDown
expect_line 5 "Juliet 1 "
expect_line 22 "Victor 1 "
e2e_keys PageDown
expect_line 5 "Whiskey 1 "
expect_line 8 "Zulu 1 "
e2e_row 9 | grep -qF "Zulu" && e2e_fail "a line after the last"
e2e_wait "(S)ort rating, (P)rint screen"   # the walk is over
e2e_keys PageUp
expect_line 5 "Juliet 1 "
e2e_keys PageUp
expect_line 5 "Alpha 1 "

# PgUp highlights the last line of the page; two lines up is Hotel 2 (film 33, entry 34). It is
# opened with Return, and L shows the list again.
e2e_keys Up Up Enter
e2e_wait "Entry 34 in FILMS.V"
e2e_row 3 | grep -qF "Title:       Hotel 2" || e2e_fail "not Hotel 2"
e2e_wait "(L)ist view, (B)ack, (F)orward"
e2e_type l
e2e_wait "Search in Title order completed."
expect_line 5 "Alpha 1 "
expect_line 20 "Hotel 2 "
e2e_keys Escape
e2e_wait " MAIN - <Esc> to Access "

# Every film by fields in the List view; End walks to the end, S sorts the whole list.
e2e_keys Enter
e2e_wait "SEARCH - <Esc> to Main"
e2e_keys Enter                       # " By fields "
e2e_wait "VIEW - <Esc> back"
e2e_keys Down Enter                  # " List view "
e2e_wait "Search for entries in FILMS.V"
e2e_keys Escape
e2e_criteria_done
e2e_wait "<Return> to view entry"
expect_line 5 "Alpha 1 "
e2e_keys End
expect_line 8 "Zulu 1 "
e2e_wait "(S)ort rating, (P)rint screen"
e2e_type s
e2e_wait "Sorted by Star Rating"
for row in 5 6 7 8 9 10; do
  e2e_row "$row" | grep -qF "*****" || e2e_fail "row $row has not five stars"
done
e2e_row 11 | grep -qF "****" || e2e_fail "row 11 has not four stars"
e2e_row 11 | grep -qF "*****" && e2e_fail "row 11 has five stars"
e2e_keys End
e2e_row 8 | grep -qF "*" && e2e_fail "the last page has stars"
e2e_keys Escape
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_leave_from_access_menu
e2e_expect_usable_terminal

report=$("$1" check "$drive/films") || e2e_fail "zornix check: $report"
