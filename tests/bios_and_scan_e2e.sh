#!/usr/bin/env bash
# The texts that come with the program and the instant scan in a real terminal: read an
# instruction topic; in a video file of one film, open the biographies of its people from the
# Entry view, mark two lines and print them to a text target, which then holds exactly those two
# lines; then scan a second video file from the Access menu, and the first stays selected.
source "$(dirname "$0")/lib.sh"

films="$E2E_DIR/films"
others="$E2E_DIR/others"
printed="$E2E_DIR/printed.txt"
mkdir -p "$films" "$others"

# A film with its Male Lead, then back to the Main menu.
add_film() {
  e2e_add_film "$@"
  e2e_type m
  e2e_wait " MAIN - <Esc> to Access "
}

e2e_start_answered "$1" ZORNIX_DRIVE_B="$films" ZORNIX_DRIVE_C="$others" \
  ZORNIX_PRINTER="text:$printed"

# An instruction topic, and back.
e2e_keys Up Enter                    # " Instructions & product info. "
e2e_wait "INSTRUCTIONS & PRODUCT INFO - <Esc> to Main"
e2e_keys Down Enter                  # the second topic
e2e_wait "<Esc> to Instruct. menu"
e2e_wait "Drives, folders and video files"
e2e_keys Escape
e2e_wait "INSTRUCTIONS & PRODUCT INFO - <Esc> to Main"
e2e_keys Escape
e2e_wait "ACCESS MENU"

# The file to scan later, with a film of its own.
e2e_create_video_file c others
e2e_keys Enter                       # " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter                       # " Add " for a file without entries
add_film "Metropolis" 1927 "Lang, Fritz" "Frohlich, Gustav"
e2e_keys Escape
e2e_wait "ACCESS MENU"

# The file to work in: the exit path's Y gives OTHERS up, Esc at the drive question.
e2e_keys Escape Enter                # " Exit to DOS "
e2e_wait "Do you want to work"
e2e_type y
e2e_wait "(or <ESC> to cancel):"
e2e_keys Escape
e2e_wait "ACCESS MENU"
e2e_create_video_file b films
e2e_keys Enter
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter
add_film "Vertigo" 1958 "Hitchcock" "Stewart, James"

# The film in the Entry view, then its biographies.
e2e_search_by_director hitch
e2e_wait "Entry 1 in FILMS.V"
e2e_wait "B(I)ography"
e2e_type i
e2e_wait "Bios for Vertigo"
e2e_wait "<Esc> to Entry display"
e2e_row 4 | grep -qF "Director: Hitchcock" || e2e_fail "the director's line is not first"
e2e_wait "Male Lead: Stewart, James"

# Lines 2 and 3: the first two lines of the director's biography.
e2e_keys Down
e2e_type b
e2e_keys Down
e2e_type e
e2e_type p
sed -n '2,3p' <(tr -d '\r' <"$(dirname "$0")/../data/ZNX.BIO" | sed -n '/^\\Hitchcock/,$p') |
  sed 's/^/  /' >"$E2E_DIR/want"
e2e_wait_file "$printed" "$E2E_DIR/want" "text target"

# Back in the Entry view with the file open again, then to the Access menu.
e2e_keys Escape
e2e_wait "Entry 1 in FILMS.V"
e2e_wait "B(I)ography"
e2e_keys Escape
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_wait "ACCESS MENU"

# The instant scan of OTHERS on drive C while FILMS is selected.
e2e_keys Down Enter                  # from " Main menu " to " Instant scan of video files "
e2e_wait "(or <ESC> to cancel):"
e2e_type c
e2e_wait "Subdirectory Selection"
e2e_keys Enter
e2e_wait "Select a video file -- <Esc> to cancel"
e2e_keys Enter
e2e_wait "Press <Return> to start, <Ctrl> <Num Lock> to pause, <Esc> to cancel:"
e2e_keys Enter
e2e_wait "Do you wish to scan another file on drive C:? (Y/N):"
e2e_row 1 | grep -qF "TITLE" || e2e_fail "no column heading on row 1"
e2e_row 2 | grep -qF "Metropolis" || e2e_fail "the scanned film is not on row 2"
e2e_row 2 | grep -qF "1927" || e2e_fail "the scanned film's year is not on row 2"
e2e_type n
e2e_wait "ACCESS MENU"
e2e_wait "File:  FILMS.V"

e2e_leave_from_access_menu
for file in "$films/films" "$others/others"; do
  report=$("$1" check "$file") || e2e_fail "zornix check $file: $report"
done
