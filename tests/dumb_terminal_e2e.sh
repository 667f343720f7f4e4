#!/usr/bin/env bash
# A terminal that cannot place its cursor (TERM=dumb, as in an editor's shell window) cannot
# show the screen: the program says so and ends at once instead of drawing garbage.
source "$(dirname "$0")/lib.sh"

e2e_start "$1" TERM=dumb
e2e_expect_status 1 10
e2e_wait "zornix: this terminal cannot place its cursor (TERM)" 5
e2e_screen | grep -qF "Z O R N I X" && e2e_fail "the title screen on a terminal without cursor moves"
e2e_expect_usable_terminal
