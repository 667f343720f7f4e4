#!/usr/bin/env bash
# A star search in a real terminal: an actor who is the lead of two films and named in the
# description of a third. The walk of the Male lead index finds the two films; the second pass
# over every entry, asked for, finds the third and neither of the first two again.
source "$(dirname "$0")/lib.sh"

drive="$E2E_DIR/drive"
mkdir -p "$drive"

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive"
e2e_create_video_file b films
e2e_keys Enter                       # " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter                       # " Add " for a file without entries
e2e_add_film "Top Hat" 1935 "Sandrich, Mark" "Astaire, Fred" 5
e2e_type a
e2e_add_film "Roman Holiday" 1953 "Wyler, William" "Peck, Gregory" 5
e2e_type a
e2e_add_film "That's Entertainment" 1974 "Haley, Jack" "Hosts: Fred Astaire and Gene Kelly" 14
e2e_type a
e2e_add_film "Swing Time" 1936 "Stevens, George" "Astaire, Fred" 5
e2e_type m
e2e_wait " MAIN - <Esc> to Access "

e2e_keys Enter                       # " Search/edit/delete "
e2e_wait "SEARCH - <Esc> to Main"
e2e_keys Down Enter                  # " Star search "
e2e_wait "STAR SEARCH"
e2e_wait "1.  Name (Last, First):"
e2e_type "astaire, fred"
e2e_keys Enter
e2e_type m
e2e_keys Enter
e2e_wait "Enter the number of the line to change,"
e2e_row 16 | grep -qF "ASTAIRE, FRED" || e2e_fail "the name is not typed in capitals"
e2e_criteria_done

# The matches come one at a time in the Entry view (F walks on), or as the lines of the List
# view; the second pass is asked for once the Male lead index is done.
shown="" last="" asked=0 list="" first_pass=""
deadline=$((SECONDS + 20))
while :; do
  [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the star search did not come to its end"
  screen=$(e2e_screen)
  if [ "$asked" = 0 ] && grep -qF "Male lead checked.  Continue scanning for additional references? (Y/N):" <<<"$screen"; then
    first_pass=$shown
    asked=1
    e2e_type y
  elif grep -qF "(L)ist view, (B)ack, (F)orward" <<<"$screen"; then
    n=$(sed -n 1p <<<"$screen" | sed -n 's/.*Entry \([0-9]*\) in FILMS.V.*/\1/p')
    if [ -n "$n" ] && [ "$n" != "$last" ]; then
      shown+=" $n"
      last=$n
      e2e_type f
    fi
  elif grep -qF "Entry not found. Choices: (B)ack," <<<"$screen"; then
    e2e_type m
    break
  elif grep -qF "(S)ort rating, (P)rint screen, Print (A)ll" <<<"$screen"; then
    # Sort is offered once the search is complete.
    list=$screen
    e2e_keys Escape
    break
  fi
  sleep 0.05
done
[ "$asked" = 1 ] || e2e_fail "the second pass was not offered"
if [ -n "$list" ]; then
  for title in "Top Hat" "Swing Time" "That's Entertainment"; do
    [ "$(grep -cF "$title" <<<"$list")" = 1 ] || e2e_fail "$title is not listed once"
  done
  grep -qF "Roman Holiday" <<<"$list" && e2e_fail "Roman Holiday is listed"
  grep -qF "MALE LEAD" <<<"$list" || e2e_fail "the list has not the Male lead heading"
else
  # The leads in the order of the Male lead index (by year), then the description.
  [ "$first_pass" = " 1 4" ] || e2e_fail "the Male lead index gave entries$first_pass"
  [ "$shown" = " 1 4 3" ] || e2e_fail "the search showed entries$shown"
fi

e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_leave_from_access_menu
e2e_expect_usable_terminal
