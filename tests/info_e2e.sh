#!/usr/bin/env bash
# The instructions and a file's supplementary information in a real terminal: read the first
# instruction topic, turn to its second page, mark two lines and print them to a printer file;
# the file holds exactly those lines. Then a new video file has no facts to show, and the
# instructions read with a file selected leave it selected.
source "$(dirname "$0")/lib.sh"

data="$(dirname "$0")/../data"
drive="$E2E_DIR/drive"
printer="$E2E_DIR/printer.prn"
mkdir -p "$drive"

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive" ZORNIX_PRINTER="$printer"
e2e_keys Up Enter                    # " Instructions & product info. "
e2e_wait "INSTRUCTIONS & PRODUCT INFO - <Esc> to Main"
e2e_keys Enter                       # the first topic
e2e_wait "<Esc> to Instruct. menu"
e2e_wait "ZORNIX keeps the catalogue of your film collection"
e2e_keys PgDn
e2e_wait_gone "ZORNIX keeps the catalogue of your film collection"
# Lines 23 and 24 of the text: the fourth and fifth rows of its second page.
e2e_keys Down Down Down
e2e_type b
e2e_keys Down
e2e_type e
e2e_type p

# Each printed line starts at column 3 and ends in CR LF, as the text's own lines do.
sed -n '23,24p' "$data/TU1.V1" | sed 's/^/  /' >"$E2E_DIR/want"
e2e_wait_file "$printer" "$E2E_DIR/want" "printer file"

e2e_keys Escape                      # back to the topics, then to the Access menu
e2e_wait "INSTRUCTIONS & PRODUCT INFO - <Esc> to Main"
e2e_keys Escape
e2e_wait "ACCESS MENU"

e2e_create_video_file b films
e2e_keys Enter                       # the bar waits on " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Down Down Enter             # from " Add " to " Supplementary info. "
e2e_wait "does not contain"
e2e_row 6 | grep -qF "The video file" || e2e_fail "the message does not name the video file"
e2e_type x
e2e_wait_gone "does not contain"
e2e_wait " MAIN - <Esc> to Access "

# The instructions with a file selected: its data disk is still there afterwards.
e2e_keys Escape
e2e_wait "ACCESS MENU"
e2e_keys Up Up Enter
e2e_wait "INSTRUCTIONS & PRODUCT INFO - <Esc> to Main"
e2e_keys Escape
e2e_wait "ACCESS MENU"
e2e_wait "File:  FILMS.V"

e2e_keys Escape Enter
e2e_wait "Do you want to work"
e2e_type n
e2e_expect_status 0
