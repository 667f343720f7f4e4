#!/usr/bin/env bash
# Everyday use in a real terminal: `zornix PATH/NAME --mono` opens the file at the Main menu
# without the colour question; "Amélie" and "12 Angry Men" are typed as titles; a year changed
# in the walk through the lines with Esc on the line after it keeps every other field.
source "$(dirname "$0")/lib.sh"

bin=$1
films="$E2E_DIR/films"
mkdir -p "$films"
printf 'Title,Year,Director,Male Lead\r\nVertigo,1958,"Hitchcock, Alfred","Stewart, James"\r\n' \
  >"$E2E_DIR/films.csv"
"$bin" import --csv "$E2E_DIR/films.csv" "$films/FILMS" >/dev/null || e2e_fail "import failed"

# The program with its arguments, as e2e_start runs a program without them.
printf '#!/bin/sh\nexec %q %q --mono\n' "$(realpath "$bin")" "$films/films" >"$E2E_DIR/zornix-films"
chmod +x "$E2E_DIR/zornix-films"
e2e_start "$E2E_DIR/zornix-films"
e2e_wait " MAIN - <Esc> to Access " 15
e2e_wait "File:  FILMS.V"
e2e_screen | grep -qF "Do you want color?" && e2e_fail "the colour question was asked"

# Two films with the titles as they are written.
e2e_keys Down Enter                  # " Add "
e2e_wait "Entry # 2 in FILMS.V"
e2e_type "Amélie"
e2e_wait "Title:       Amélie"
e2e_keys Enter
e2e_type 2001
e2e_keys Enter
e2e_wait "Director:  last name first"
e2e_type "Jeunet, Jean-Pierre"
e2e_keys Enter
e2e_wait "(1) Adventure"
e2e_keys Escape
e2e_wait "Enter the number of the line to change,"
e2e_keys Enter
e2e_wait "Add to Hot List? (Y/N):"
e2e_type n
e2e_wait "(A)dd new entry, (M)ain Menu:"
e2e_type a
e2e_add_entry "12 Angry Men" 3 n
e2e_type m
e2e_wait " MAIN - <Esc> to Access "

# Vertigo's year: Z walks from line 2, each line as it is stored; Esc on the Director ends
# the walk and Esc saves.
e2e_search_by_director hitch
e2e_wait "Entry 1 in FILMS.V"
e2e_wait "<Esc> to main menu:"
e2e_type z
e2e_wait "Year: 1958"
e2e_keys BSpace BSpace
e2e_type 60
e2e_keys Enter
e2e_wait "Director:    Hitchcock, Alfred***"
e2e_keys Escape
e2e_wait "Enter the number of the line to change,"
e2e_keys Escape
e2e_wait "<Esc> No more changes, <Ctrl>C to cancel:"
e2e_keys Escape
e2e_wait "(C)hange Search, <Esc> to main menu:"
e2e_keys Escape
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_leave_from_access_menu

"$bin" check "$films/FILMS" >/dev/null || e2e_fail "the file is not sound: $("$bin" check "$films/FILMS")"
csv=$("$bin" export --csv "$films/FILMS") || e2e_fail "export failed"
for want in '1,Vertigo,1960,"Hitchcock, Alfred",,"Stewart, James",' \
  '2,Amélie,2001,"Jeunet, Jean-Pierre",' '3,12 Angry Men,,'; do
  grep -qF "$want" <<<"$csv" || e2e_fail "the export lacks $want: $csv"
done
