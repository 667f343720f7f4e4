#!/usr/bin/env bash
# Keys typed on a real terminal reach the menus as the program's keys: the arrows move the
# bar (from " Select a video file ", Down twice and Up four times end on " Exit to DOS "),
# Return chooses.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait "Do you want color? (Y/N):" 15
e2e_type Y
e2e_wait "ACCESS MENU" 5
e2e_keys Down Down Up Up Up Up
e2e_keys Enter
e2e_wait "data file? (Y/N):" 5
e2e_type N
e2e_expect_status 0
e2e_wait "Happy viewing from Quillmark ..." 5
