#!/usr/bin/env bash
# The real terminal's edges: a window too small for the screen, growing it, and a program told
# to stop by a signal that still puts the terminal back.
E2E_COLS=70 E2E_ROWS=20 E2E_TITLE_SECONDS=2
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait "Please enlarge this window to 80 x 25" 10
# Narrower than the request: it goes on over the rows below, the size it needs whole.
e2e_tmux resize-window -x 24 -y 8
e2e_wait "24 x 8)." 5
[ "$(e2e_screen | tr -s '\n' ' ' | sed 's/ *$//')" = \
  "Please enlarge this window to 80 x 25 (it is 24 x 8)." ] || e2e_fail "the request is cut"
e2e_tmux resize-window -x 100 -y 30
e2e_wait " Z O R N I X " 5
[[ "$(e2e_row 2)" == ╔*╗ ]] || e2e_fail "the screen is not at the top left"
e2e_tmux resize-window -x 80 -y 25
e2e_wait "Published by" 10

pid=$(e2e_program_pid)
[ -n "$pid" ] || e2e_fail "no program running"
kill -TERM "$pid"
e2e_expect_status 143
e2e_wait_gone "Published by" 5
e2e_expect_usable_terminal
