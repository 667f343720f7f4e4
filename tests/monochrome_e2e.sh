#!/usr/bin/env bash
# A terminal without colours is the monochrome display: no colour question, any key goes on.
E2E_TITLE_SECONDS=2
source "$(dirname "$0")/lib.sh"

e2e_start "$1" TERM=vt100
e2e_wait " Z O R N I X " 10
e2e_screen_colours | grep -q $'\e\\[[0-9;]*4[0-7]m' && e2e_fail "colours on a terminal without them"
e2e_wait "Press any key to continue:" 15
e2e_screen | grep -qF "Do you want color?" && e2e_fail "the colour question on a monochrome display"
e2e_type x
e2e_leave_from_access_menu
e2e_expect_usable_terminal
