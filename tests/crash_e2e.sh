#!/usr/bin/env bash
# A program that crashes still puts the terminal back before it dies.
E2E_TITLE_SECONDS=2
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait " Z O R N I X " 10
pid=$(e2e_program_pid)
[ -n "$pid" ] || e2e_fail "no program running"
kill -SEGV "$pid"
status=$(e2e_wait_exit 10)
# 139 is death by SIGSEGV; a sanitizer build reports the crash and exits with 1 instead.
[ "$status" = 139 ] || [ "$status" = 1 ] || e2e_fail "exit status $status after a crash"
e2e_wait_gone "Z O R N I X" 5
e2e_expect_usable_terminal
