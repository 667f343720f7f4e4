#!/usr/bin/env bash
# One writer per video file, and nothing lost on the way: two real programs on one file (the
# second told who writes it, read-only, unable to add; the first adds), an import against an open
# program and after a killed one, an import from a pipe that never ends, SIGTERM in the middle of
# an import and the rerun it names, and keys typed while the window is too small.
source "$(dirname "$0")/lib.sh"

bin=$(realpath -- "$1")
films="$E2E_WORK/FILMS"

# rows N: a CSV table of N films, FILM 1 to FILM N.
rows() {
  echo "Title,Year"
  seq "$1" | sed 's/^/FILM /; s/$/,1990/'
}
sound() {
  local report
  report=$("$bin" check "$1" 2>&1) || e2e_fail "zornix check $1: $report"
  [ "$report" = "No faults: the video file is sound." ] || e2e_fail "zornix check $1: $report"
}
# The titles of the entries in use, in entry number order.
titles() { "$bin" export --csv "$1" | tail -n +2 | cut -d, -f2; }

rows 50 >"$E2E_DIR/films.csv"
"$bin" import --csv "$E2E_DIR/films.csv" "$films" >/dev/null || e2e_fail "the first import failed"

# ---- Two programs on one file, in two windows.
e2e_start_answered "$bin"
e2e_select_video_file a
e2e_wait "File:  FILMS.V"
first=$(e2e_program_pid)

second() {
  local command=$1
  shift
  e2e_tmux "$command" -t :1 "$@"
}
second_wait() {
  [ "$(e2e_session_wait :1 "$E2E_DIR/second" "$1")" = 1 ] || e2e_fail "'$1' not shown"
}
e2e_tmux new-window -d -t :1 "cd $(e2e_quote "$E2E_WORK") && $(e2e_quote "$bin"); echo \$? > $(e2e_quote "$E2E_DIR/second")"
second_wait "Do you want color? (Y/N):"
second send-keys y
second_wait "ACCESS MENU"
second send-keys Enter
second_wait "(or <ESC> to cancel):"
second send-keys a
second_wait "Subdirectory Selection"
second send-keys Enter
second_wait "Select a video file -- <Esc> to cancel"
second send-keys Enter
second_wait "FILMS is open in another ZORNIX (process $first)"
second_wait "list, print and export it? (Y/N):"
second send-keys y
second_wait "File:  FILMS.V"
second send-keys Enter
second_wait " MAIN - <Esc> to Access "
second send-keys Down Enter          # " Add "
second_wait "FILMS is open read-only:"
second send-keys x
second_wait " MAIN - <Esc> to Access "

e2e_keys Enter
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Down Enter                  # " Add "
e2e_add_entry "ALPHA" 51 n
e2e_type m
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_leave_from_access_menu
second send-keys Escape
second_wait "ACCESS MENU"
second send-keys Escape Enter
second_wait "data file? (Y/N):"
second send-keys n
deadline=$((SECONDS + 10))
until [ -s "$E2E_DIR/second" ]; do
  [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the second program did not end"
  sleep 0.05
done
[ "$(cat "$E2E_DIR/second")" = 0 ] || e2e_fail "the second program ended with $(cat "$E2E_DIR/second")"
sound "$films"
[ "$(titles "$films" | wc -l)" = 51 ] || e2e_fail "not 51 entries: $(titles "$films" | tail -n 3)"
[ "$(titles "$films" | tail -n 1)" = ALPHA ] || e2e_fail "entry 51 is not ALPHA"

# ---- Import against an open program: refused, told who writes the file, nothing changed.
rows 5 | sed 's/FILM/MORE/' >"$E2E_DIR/more.csv"
cp "$films.V" "$E2E_DIR/before.V"
e2e_start_answered "$bin"
e2e_select_video_file a
e2e_wait "File:  FILMS.V"
first=$(e2e_program_pid)
status=0
"$bin" import --csv "$E2E_DIR/more.csv" "$films" >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
[ "$status" = 2 ] || e2e_fail "an import into an open file ended with $status"
grep -qF "zornix: $films is open in another ZORNIX (process $first)" "$E2E_DIR/err" ||
  e2e_fail "the import told: $(cat "$E2E_DIR/err")"
cmp -s "$films.V" "$E2E_DIR/before.V" || e2e_fail "the refused import changed FILMS.V"
"$bin" check "$films" 2>&1 >/dev/null | grep -qF "is open in another ZORNIX (process $first)" ||
  e2e_fail "check did not say that another program writes the file"
# Killed while it holds the file: the lock goes with it.
kill -KILL "$first"
e2e_wait_exit >/dev/null
"$bin" import --csv "$E2E_DIR/more.csv" "$films" >/dev/null 2>&1 ||
  e2e_fail "an import after a killed program was refused"
sound "$films"

# ---- A pipe that never ends, and a device: stopped at the limit, nothing changed, status 2.
cp "$films.V" "$E2E_DIR/before.V"
status=0
yes 'FILM,1990' | "$bin" import --csv /dev/stdin "$films" >/dev/null 2>"$E2E_DIR/err" ||
  status=${PIPESTATUS[1]}
[ "$status" = 2 ] || e2e_fail "an endless pipe ended the import with $status"
grep -qF "is larger than the table of any video file" "$E2E_DIR/err" ||
  e2e_fail "the import told: $(cat "$E2E_DIR/err")"
status=0
"$bin" import --csv /dev/zero "$films" >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || e2e_fail "/dev/zero ended the import with $status"
cmp -s "$films.V" "$E2E_DIR/before.V" || e2e_fail "an endless input changed FILMS.V"

# ---- SIGTERM in the middle of an import of 10,000 rows, and the rerun the summary names.
mkdir "$E2E_DIR/big"
rows 10000 >"$E2E_DIR/big.csv"
"$bin" import --csv "$E2E_DIR/big.csv" "$E2E_DIR/big/BIG" >"$E2E_DIR/out" 2>"$E2E_DIR/err" &
importing=$!
deadline=$((SECONDS + 60))
until [ "$(stat -c %s "$E2E_DIR/big/BIG.V" 2>/dev/null || echo 0)" -gt $((200 * 778)) ]; do
  [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the import did not get going"
  sleep 0.01
done
kill -TERM "$importing"
status=0
wait "$importing" || status=$?
[ "$status" = 143 ] || e2e_fail "SIGTERM ended the import with $status: $(cat "$E2E_DIR/out")"
summary=$(cat "$E2E_DIR/out")
rest=${summary##*the rest with: zornix }
[ "$rest" != "$summary" ] || e2e_fail "the summary names no command: $summary"
done=${summary##*--skip }
[ "$done" -gt 0 ] && [ "$done" -lt 10000 ] || e2e_fail "the summary says $done rows: $summary"
[ "${summary%% *}" = "$done" ] || e2e_fail "rows and entries differ: $summary"
sound "$E2E_DIR/big/BIG"
# shellcheck disable=SC2086 # the summary's words are the command's arguments
eval "\"\$bin\" $rest" >/dev/null || e2e_fail "the rerun ($rest) failed"
sound "$E2E_DIR/big/BIG"
titles "$E2E_DIR/big/BIG" | diff -q - <(tail -n +2 "$E2E_DIR/big.csv" | cut -d, -f1) >/dev/null ||
  e2e_fail "the two imports did not give each row once, in order"

# ---- Keys while the window is too small act on nothing.
e2e_start_answered "$bin"
e2e_select_video_file a
e2e_wait "File:  FILMS.V"
e2e_keys Enter
e2e_wait " MAIN - <Esc> to Access "
e2e_open_search_form
e2e_keys Escape
e2e_criteria_done
e2e_wait "(E)dit, (D)elete"
shown=$(e2e_screen)
e2e_tmux resize-window -t :0 -x 20 -y 10
e2e_wait "Please enlarge"
e2e_type dd
e2e_wait_keys_read
e2e_tmux resize-window -t :0 -x 80 -y 25
e2e_wait "(E)dit, (D)elete"
[ "$(e2e_screen)" = "$shown" ] || e2e_fail "the screen did not come back as it was"
[ "$(e2e_record "$films.V" 1)" = "1 FILM 1" ] || e2e_fail "entry 1 is now: $(e2e_record "$films.V" 1)"
e2e_keys Escape
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_leave_from_access_menu
sound "$films"
