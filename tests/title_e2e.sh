#!/usr/bin/env bash
# The title screen in a real terminal, the colour question after about five seconds, the
# Access menu after it, and the farewell on a usable terminal when the program ends.
E2E_TITLE_SECONDS=  # the title screen as a user sees it, without ZORNIX_TITLE_SECONDS
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait " Z O R N I X " 10
shown=$(date +%s%N)

[[ "$(e2e_row 2)" == ╔*╣*╠*╗ ]] || e2e_fail "row 2 is not the frame's top with the banner"
[[ "$(e2e_row 24)" == ╚*╝ ]] || e2e_fail "row 24 is not the frame's bottom"
[[ "$(e2e_row 5)" == ║\ █*│*║\ ║ ]] || e2e_fail "row 5 is not the cassette outline"
e2e_screen | grep -qF "Version 1.0" || e2e_fail "no version line"
e2e_screen_colours | sed -n 7p | grep -q $'\e\\[[0-9;]*41m Z O R N I X' ||
  e2e_fail "the title block is not on red"

e2e_wait "Please" 5
e2e_wait "Published by" 10
e2e_wait "Do you want color? (Y/N):" 5
waited=$((($(date +%s%N) - shown) / 1000000))
[ "$waited" -ge 4500 ] || e2e_fail "the title screen lasted only ${waited} ms"

e2e_type y
e2e_leave_from_access_menu
e2e_expect_usable_terminal
