#!/usr/bin/env bash
# A video file whose six files hold nothing but digits opens (saying that its name file is not
# whole, that Fix mends the file, and offering Recover, which is declined), takes an entry and shows the damaged record as
# an error window, and the program still leaves normally: garbage counters, slots and links
# neither crash it nor make it hang. The checker reads the same garbage to its end.
source "$(dirname "$0")/lib.sh"

drive="$E2E_DIR/drive"
mkdir -p "$drive"
stream=$(seq 1 4000 | tr -d '\n')
digits() { printf '%s' "${stream:0:$1}"; }
digits 8000 >"$drive/JUNK.V"
digits 1024 >"$drive/JUNK.VNA"
digits 5772 >"$drive/JUNK.VPO"
digits 200 >"$drive/JUNK.VAV"
digits 100 >"$drive/JUNK.V0"
digits 300 >"$drive/JUNK.VPR"

e2e_start_answered "$1" ZORNIX_DRIVE_B="$drive"
e2e_select_video_file b
e2e_wait "whole: Fix damaged"          # the name file of digits
e2e_keys Enter
e2e_wait "The file has faults"         # the checker's verdict on the rest of the garbage
e2e_keys Enter
e2e_wait "program stopped"             # what the garbage says waits to be taken in
e2e_keys Enter
e2e_wait "PROCEDURE TO RECOVER LOST ENTRIES"
e2e_type n
e2e_wait "File:  JUNK.V"
e2e_keys Enter                       # the bar waits on " Main menu "
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Down Enter                  # " Add "
e2e_wait " in JUNK.V"
e2e_add_entry "Jaws" "" n            # whatever number the garbage counters give
e2e_type m                           # linking meets the chain the garbage slot names
e2e_wait "Error 99.  Unable to read B:JUNK.V."
e2e_keys Enter                       # trying again meets it again
e2e_wait "Press <Return> to try again or <Esc> to cancel:"
e2e_keys Escape
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_leave_from_access_menu

status=0
report=$(timeout 20 "$1" check "$drive/junk") || status=$?
[ "$status" = 1 ] || e2e_fail "zornix check ended with $status"
tail -n 1 <<<"$report" | grep -q "faults: Recover lost data and Fix damaged file would mend them" ||
  e2e_fail "zornix check ended with: $(tail -n 1 <<<"$report")"
