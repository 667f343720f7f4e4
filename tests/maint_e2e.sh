#!/usr/bin/env bash
# The File maintenance screens in a real terminal: Recover on a sound file, Fix of a file with a
# damaged record, a text file created and imported into a new video file, a merge, and an
# import refused by a file that holds entries. zornix check passes the files after each. The
# import's double quotes are stored as apostrophes, so that the text file made of the new file
# reads back field for field in Python's csv module.
source "$(dirname "$0")/lib.sh"

drive="$E2E_DIR/drive"
texts="$E2E_DIR/texts"
mkdir -p "$drive" "$texts"

sound() {
  local report
  report=$("$1" check "$drive/$2") || e2e_fail "zornix check $2: $report"
}

# From the Access menu with a file selected (the bar on " Main menu "): item N of the File
# maintenance menu, whose bar starts on " Recover lost data ".
maintenance() {
  e2e_keys Down Down Enter
  e2e_wait "FILE MAINT-<Esc> to Main"
  local n
  for ((n = 1; n < $1; n++)); do e2e_keys Down; done
  e2e_keys Enter
}
back_to_access() {
  e2e_wait "FILE MAINT-<Esc> to Main"
  e2e_keys Escape
  e2e_wait "ACCESS MENU"
}
# From the File maintenance menu's first item: " Create a text file " of the selected file on
# drive T, named NAME, back to the Access menu.
text_file() {
  e2e_keys Down Down Down Enter
  e2e_wait "PROCEDURE TO CREATE A TEXT FILE"
  e2e_type y
  e2e_wait "Enter the disk drive for the Text file"
  e2e_type t
  e2e_wait "Subdirectory Selection"
  e2e_keys Enter
  e2e_wait "Name the new text file -- <Esc> to cancel"
  e2e_type "$1"
  e2e_keys Enter
  back_to_access
}

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive" ZORNIX_DRIVE_T="$texts"
e2e_create_video_file b films
e2e_keys Enter                       # " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter                       # " Add ", where the bar starts in an empty file
e2e_add_entry "Jaws" 1 n
e2e_type a
e2e_add_entry "Alien" 2 n
e2e_type a
e2e_add_entry "Brazil" 3 y
e2e_type m
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_wait "ACCESS MENU"

# Recover on a sound file: nothing to recover.
maintenance 1
e2e_wait "PROCEDURE TO RECOVER LOST ENTRIES"
e2e_wait "Do you want to continue? (Y/N):"
e2e_type y
e2e_wait "No lost entries were found: there is nothing to recover."
e2e_wait "Press any key to continue:"
e2e_keys Enter

# Create a text file on drive T; its name is cut to eight characters.
text_file classics1
[ "$(wc -l <"$texts/CLASSICS.TXT")" = 3 ] || e2e_fail "CLASSICS.TXT: $(cat "$texts/CLASSICS.TXT")"
head -n 1 "$texts/CLASSICS.TXT" | grep -q '^"Jaws","","","",' ||
  e2e_fail "CLASSICS.TXT starts: $(head -n 1 "$texts/CLASSICS.TXT")"

# The first record damaged, more than its status byte: Fix leaves it out, says so and numbers
# the others from 1.
printf 'X?' | dd of="$drive/FILMS.V" conv=notrunc status=none
maintenance 2
e2e_wait "PROCEDURE TO FIX A DAMAGED DATA FILE"
e2e_type y
e2e_wait "The file has been fixed.  1 damaged record was left out."
e2e_keys Enter
back_to_access
sound "$1" FILMS.V

# A standard text file with Linux line ends, imported into a file with entries: refused.
{
  for title in 'Casablanca "As Time Goes By"' Zelig; do
    echo "$title"
    for _ in $(seq 21); do echo; done
    echo N
  done
} >"$texts/STANDARD.TXT"
maintenance 6
e2e_wait "PROCEDURE TO CONVERT A STRAIGHT TEXT FILE"
e2e_wait "has all the fields in it."
e2e_type y
e2e_wait "This video file already holds entries."
e2e_keys Enter
back_to_access

# A new video file takes it: two entries.
e2e_create_another_video_file b newfilms
maintenance 6
e2e_wait "PROCEDURE TO CONVERT A STRAIGHT TEXT FILE"
e2e_type y
e2e_wait "Enter the disk drive for the Text file"
e2e_type t
e2e_wait "Subdirectory Selection"
e2e_keys Enter
e2e_wait "Select a Text file -- <Esc> to cancel"
e2e_keys Right Enter                 # CLASSICS, STANDARD
e2e_wait " 2 entries were imported from T:STANDARD.TXT."
e2e_wait " 2 double quotes were stored as apostrophes, as the entry form stores them."
e2e_keys Enter
back_to_access
sound "$1" NEWFILMS.V

# Its text file: every line reads back as the 23 fields of an entry.
e2e_keys Down Down Enter
e2e_wait "FILE MAINT-<Esc> to Main"
text_file newfilms
python3 - "$texts/NEWFILMS.TXT" <<'PY' || e2e_fail "NEWFILMS.TXT: $(cat "$texts/NEWFILMS.TXT")"
import csv, sys
with open(sys.argv[1], newline="", encoding="cp437") as f:
    rows = list(csv.reader(f))
assert [len(r) for r in rows] == [23, 23], rows
assert rows[0][0] == "Casablanca 'As Time Goes By'" and rows[1][0] == "Zelig", rows
assert all(v == "" for r in rows for v in r[1:22]) and [r[22] for r in rows] == ["N", "N"], rows
PY

# Merge FILMS into NEWFILMS: same folder, so the reminder first.
maintenance 3
e2e_wait "PROCEDURE TO MERGE ANOTHER VIDEO FILE INTO NEWFILMS.V"
e2e_type y
e2e_wait "Enter the disk drive for the Source file"
e2e_type b
e2e_wait "Subdirectory Selection"
e2e_keys Enter
e2e_wait "Select a Source file -- <Esc> to cancel"
e2e_keys Enter                       # FILMS
e2e_wait "for the entries to be merged."
e2e_keys Enter
e2e_wait " 2 entries successfully transferred into NEWFILMS.V.  Operation complete."
e2e_keys Enter
back_to_access
sound "$1" NEWFILMS.V
sound "$1" FILMS.V
e2e_leave_from_access_menu
