# End-to-end test helpers: run the real binary in a private tmux server and look at its screen.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start "$1" ZORNIX_DRIVE_A=/some/folder   # binary, then VAR=value for the program
#   e2e_wait "Do you want color?"                # text on the screen within a deadline
#   e2e_type y; e2e_keys Enter                   # literal text / tmux key names
#   e2e_wait_exit; e2e_expect_status 0           # the program ended with this status
#
# The program runs in $E2E_WORK (its working folder, where drives point unless mapped). Set
# E2E_COLS / E2E_ROWS before e2e_start for another window size. Everything is cleaned up when
# the script ends, however it ends.
#
# Every program a script starts skips the title screen's wait (ZORNIX_TITLE_SECONDS=0). A script
# that looks at the title screen sets E2E_TITLE_SECONDS before sourcing this file: the seconds it
# needs the screen for, or empty for the full five seconds of a program run without the variable.

set -euo pipefail

E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zornix-e2e.XXXXXX")
E2E_WORK="$E2E_DIR/work"
E2E_STATUS="$E2E_DIR/status"
E2E_COLS=${E2E_COLS:-80}
E2E_ROWS=${E2E_ROWS:-25}
mkdir -p "$E2E_WORK"
# Exported before any tmux server starts: the programs in its panes get it from the server.
if [ -n "${E2E_TITLE_SECONDS-0}" ]; then
  export ZORNIX_TITLE_SECONDS=${E2E_TITLE_SECONDS:-0}
else
  unset ZORNIX_TITLE_SECONDS
fi

e2e_tmux() { tmux -S "$E2E_DIR/sock" -f "$E2E_DIR/conf" "$@"; }

# Ends the private tmux server and waits until it is gone: kill-server only asks, and a client that
# reaches the server while it is going down fails with "server exited unexpectedly".
e2e_stop_server() {
  local pid deadline=$((SECONDS + 5))
  pid=$(e2e_tmux display-message -p '#{pid}' 2>/dev/null) || return 0
  e2e_tmux kill-server >/dev/null 2>&1 || true
  while [ -e "/proc/$pid" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$pid/status" 2>/dev/null; do
    [ "$SECONDS" -ge "$deadline" ] && break
    sleep 0.01
  done
}

e2e_cleanup() {
  e2e_stop_server
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

# A word in single quotes for the pane's shell.
e2e_quote() { printf "'%s'" "${1//\'/\'\\\'\'}"; }

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2 || true
  echo "----------------" >&2
  exit 1
}

# The private tmux server's settings: panes stay when their program ends, keys go out at once.
e2e_write_conf() {
  local term=tmux-256color
  infocmp "$term" >/dev/null 2>&1 || term=screen
  cat >"$E2E_DIR/conf" <<EOF
set -g remain-on-exit on
set -g status off
set -g default-shell /bin/sh
set -g default-terminal "$term"
set -g history-limit 0
set -sg escape-time 0
EOF
}

# e2e_start BINARY [VAR=value ...]: starts the program in an 80x25 window. When it ends its exit
# status goes to a file and a shell takes over the pane, to show the terminal is usable again.
e2e_start() {
  local bin
  bin=$(realpath -- "$1")
  shift
  [ -x "$bin" ] || { echo "FAIL: no program at $bin" >&2; exit 1; }
  # A run before this one in the same script (a restart) ends first, its status with it.
  e2e_stop_server
  rm -f "$E2E_STATUS"
  e2e_write_conf
  # The program's variables go on its command line: tmux would set TERM over a session's own.
  local program="env" pair
  for pair in "$@"; do program+=" $(e2e_quote "$pair")"; done
  program+=" $(e2e_quote "$bin")"
  local command
  command="cd $(e2e_quote "$E2E_WORK") && $program; echo \$? > $(e2e_quote "$E2E_STATUS"); exec /bin/sh"
  e2e_tmux new-session -d -x "$E2E_COLS" -y "$E2E_ROWS" -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
    -e "PS1=$ " "$command"
}

# The screen as plain text, one line per row.
e2e_screen() { e2e_tmux capture-pane -p; }
# The screen with its colours as SGR escapes (their state carries across lines).
e2e_screen_colours() { e2e_tmux capture-pane -p -e; }
# Row r (1..) of the screen.
e2e_row() { e2e_screen | sed -n "${1}p"; }

e2e_pane_dead() { [ "$(e2e_tmux display-message -p '#{pane_dead}' 2>/dev/null)" = 1 ]; }

# e2e_wait TEXT [SECONDS]: polls the screen every 50 ms until TEXT shows (a fixed string).
e2e_wait() {
  local want=$1 limit=${2:-10}
  local deadline=$((SECONDS + limit))
  while :; do
    if e2e_screen 2>/dev/null | grep -qF -- "$want"; then return 0; fi
    e2e_pane_dead && e2e_fail "the pane died while waiting for '$want'"
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "'$want' did not show within ${limit}s"
    sleep 0.05
  done
}

# e2e_wait_gone TEXT [SECONDS]: polls until TEXT is no longer on the screen.
e2e_wait_gone() {
  local gone=$1 limit=${2:-10}
  local deadline=$((SECONDS + limit))
  while e2e_screen 2>/dev/null | grep -qF -- "$gone"; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "'$gone' stayed on the screen for ${limit}s"
    sleep 0.05
  done
}

# e2e_wait_file FILE WANT WHAT: polls until FILE holds exactly the bytes of the file WANT (a
# printer target, written as the program gets to it); WHAT names FILE when it does not in time.
e2e_wait_file() {
  local deadline=$((SECONDS + 10))
  until cmp -s "$1" "$2"; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the $3 holds: $(od -c "$1" 2>&1)"
    sleep 0.05
  done
}

# tmux key names (Enter, Escape, Up, F1, C-c ...) or text, as tmux send-keys takes them.
e2e_keys() { e2e_tmux send-keys "$@"; }
# Literal text, each character one key.
e2e_type() { e2e_tmux send-keys -l -- "$1"; }

# e2e_wait_keys_read: waits until the program has read every key sent to its pane (the pane's
# terminal holds no input), for keys that change nothing on the screen to wait for.
e2e_wait_keys_read() {
  local tty
  tty=$(e2e_tmux display-message -p '#{pane_tty}')
  python3 - "$tty" <<'PY' || e2e_fail "the keys sent were not read within 10s"
import array, fcntl, os, sys, termios, time
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
waiting = array.array("i", [0])
deadline = time.monotonic() + 10
while True:
    fcntl.ioctl(fd, termios.FIONREAD, waiting)
    if waiting[0] == 0:
        sys.exit(0)
    if time.monotonic() > deadline:
        sys.exit(1)
    time.sleep(0.02)
PY
}

# e2e_wait_exit [SECONDS]: waits for the program to end and prints its exit status.
e2e_wait_exit() {
  local limit=${1:-10}
  local deadline=$((SECONDS + limit))
  while [ ! -s "$E2E_STATUS" ]; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the program did not end within ${limit}s"
    sleep 0.05
  done
  cat "$E2E_STATUS"
}

e2e_expect_status() {
  local want=$1 got
  got=$(e2e_wait_exit "${2:-10}")
  [ "$got" = "$want" ] || e2e_fail "exit status $got, expected $want"
}

# The process id of the program while it runs (env execs it, so the pane's shell is its parent).
e2e_program_pid() {
  local shell_pid
  shell_pid=$(e2e_tmux display-message -p '#{pane_pid}')
  pgrep -P "$shell_pid" | head -n 1
}

# After the program: the pane's shell must answer, which it cannot while the tty is still raw.
e2e_expect_usable_terminal() {
  e2e_type 'echo usable-$((6*7))'
  e2e_keys Enter
  e2e_wait "usable-42" 5
}

# From the Access menu: Esc puts the bar on " Exit to DOS ", Return asks about another file,
# "n" ends the program; its farewell must stay on the terminal.
e2e_leave_from_access_menu() {
  e2e_wait "ACCESS MENU" 10
  e2e_keys Escape
  e2e_keys Enter
  e2e_wait "data file? (Y/N):" 5
  e2e_type n
  e2e_expect_status 0
  e2e_wait "Happy viewing from Quillmark ..." 5
}

# e2e_start_answered BINARY [VAR=value ...]: starts the program and answers the colour question.
e2e_start_answered() {
  e2e_start "$@"
  e2e_wait "Do you want color? (Y/N):" 15
  e2e_type y
  e2e_wait "ACCESS MENU"
}

# e2e_create_video_file DRIVE NAME: from the Access menu as it first shows (the bar on " Select
# a video file "), creates the video file NAME on DRIVE without a subdirectory, all indexes on.
e2e_create_video_file() {
  e2e_keys Down Down Down Down Enter   # " Create a new video file "
  e2e_new_video_file "$@"
}

# e2e_create_another_video_file DRIVE NAME: the same from the Access menu while a file is
# selected (the bar on " Main menu "), answering Y to giving the selected file up.
e2e_create_another_video_file() {
  e2e_keys Down Down Down Enter        # " Create a new video file "
  e2e_wait "active.  Select a"
  e2e_type y
  e2e_new_video_file "$@"
}

# e2e_new_video_file DRIVE NAME: from the drive question on, as both of the above reach it.
e2e_new_video_file() {
  e2e_wait "(or <ESC> to cancel):"
  e2e_type "$1"
  e2e_wait "Subdirectory Selection"
  e2e_keys Enter
  e2e_wait "Press 'C' to continue"
  e2e_type c
  e2e_wait "Name the new video file"
  e2e_type "$2"
  e2e_keys Enter
  e2e_wait "INDEX SELECTION"
  e2e_keys Enter
  e2e_wait "Press <Return> to create the video file"
  e2e_keys Enter
  e2e_wait "File:  ${2^^}.V"
}

# e2e_select_video_file DRIVE: from the Access menu as it first shows, picks the first video file
# of DRIVE.
e2e_select_video_file() {
  e2e_keys Enter                       # " Select a video file "
  e2e_wait "(or <ESC> to cancel):"
  e2e_type "$1"
  e2e_wait "Subdirectory Selection"
  e2e_keys Enter
  e2e_wait "Select a video file -- <Esc> to cancel"
  e2e_keys Enter
}

# e2e_add_entry TITLE NUMBER HOTLIST: on the entry form of entry NUMBER (any number when
# empty), types the title only, answers the Hot List question and waits for the choice prompt.
e2e_add_entry() {
  e2e_wait "Entry #${2:+ $2 in }"
  e2e_type "$1"
  e2e_keys Enter
  e2e_keys Escape                      # ends the walk through the lines
  e2e_wait "Enter the number of the line to change,"
  e2e_keys Enter                       # nothing more to change
  e2e_wait "Add to Hot List? (Y/N):"
  e2e_type "$3"
  e2e_wait "(A)dd new entry, (M)ain Menu:"
}

# e2e_add_film TITLE YEAR DIRECTOR [TEXT [LINE]]: on a new entry's form, the first three lines,
# then Esc at the Category ends the walk through the lines; TEXT typed on line LINE (the Male
# Lead, 5, unless named) by its number when one is given; no change more, not on the Hot List;
# waits for the choice prompt.
e2e_add_film() {
  e2e_wait "Entry #"
  e2e_type "$1"
  e2e_keys Enter
  e2e_type "$2"
  e2e_keys Enter
  e2e_wait "Director:  last name first"
  e2e_type "$3"
  e2e_keys Enter
  e2e_wait "(1) Adventure"
  e2e_keys Escape
  e2e_wait "Enter the number of the line to change,"
  if [ -n "${4:-}" ]; then
    e2e_type "${5:-5}"
    e2e_keys Enter
    e2e_wait_gone "Enter the number of the line to change,"
    e2e_type "$4"
    e2e_keys Enter
    e2e_wait "Enter the number of the line to change,"
  fi
  e2e_keys Enter
  e2e_wait "Add to Hot List? (Y/N):"
  e2e_type n
  e2e_wait "(A)dd new entry, (M)ain Menu:"
}

# e2e_open_search_form: from the Main menu with its bar on " Search/edit/delete ", the criteria
# form of a search by fields of FILMS.V in the Entry view.
e2e_open_search_form() {
  e2e_keys Enter
  e2e_wait "SEARCH - <Esc> to Main"
  e2e_keys Enter
  e2e_wait "VIEW - <Esc> back"
  e2e_keys Enter
  e2e_wait "Search for entries in FILMS.V"
}

# e2e_search_by_director DIRECTOR: from the Main menu with its bar on " Search/edit/delete ", a
# search by fields of FILMS.V in the Entry view for the director, no filters.
e2e_search_by_director() {
  e2e_open_search_form
  e2e_keys Enter Enter           # no title, no year
  e2e_wait "Director:  last name first"
  e2e_type "$1"
  e2e_keys Enter
  e2e_wait "(1) Adventure"
  e2e_keys Escape
  e2e_criteria_done
}

# e2e_criteria_done: at the line question that follows the criteria of a search by fields, ends
# them and answers N to both filter questions.
e2e_criteria_done() {
  e2e_wait "Enter the number of the line to change,"
  e2e_keys Enter
  e2e_wait "Search only for videos never seen? (Y/N):"
  e2e_type n
  e2e_wait "Search only for videos on Hot List? (Y/N):"
  e2e_type n
}

# e2e_record ENTRY_FILE N: "STATUS-DIGIT TITLE" of record N, the title without its trailing
# blanks, as the files hold them.
e2e_record() {
  local bytes title
  bytes=$(dd if="$1" bs=778 skip=$(($2 - 1)) count=1 status=none | head -c 98)
  title=${bytes:61:37}
  echo "${bytes:0:1} ${title%"${title##*[! ]}"}"
}

# e2e_highest_entry POINTER_FILE: the highest entry number a pointer file holds.
e2e_highest_entry() { od -An -tu2 -j 5770 -N 2 "$1" | tr -d ' '; }

# Sessions side by side on the same server, for the scripts that run many programs at once.
# e2e_session_start NAME FOLDER STATUS BINARY [VAR=value ...]: starts the program in session
# NAME, 80x25, in FOLDER; its exit status goes to the file STATUS, then a shell takes the pane.
e2e_session_start() {
  local name=$1 folder=$2 status=$3 bin=$4
  shift 4
  local program="env" pair
  for pair in "$@"; do program+=" $(e2e_quote "$pair")"; done
  program+=" $(e2e_quote "$bin")"
  e2e_tmux new-session -d -s "$name" -x 80 -y 25 -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
    "cd $(e2e_quote "$folder") && $program; echo \$? > $(e2e_quote "$status"); exec /bin/sh"
}

# e2e_session_screen NAME: the screen of session NAME.
e2e_session_screen() { e2e_tmux capture-pane -p -t "$1" 2>/dev/null; }

# e2e_session_wait NAME STATUS TEXT...: polls session NAME until one of the texts shows (prints
# its number from 1) or the file STATUS holds the program's exit status (prints 0). After 60
# seconds it prints 0 and tells standard error, in a line that starts with "FAIL:".
e2e_session_wait() {
  local name=$1 status=$2 deadline=$((SECONDS + 60)) i screen=""
  shift 2
  while [ "$SECONDS" -lt "$deadline" ]; do
    screen=$(e2e_session_screen "$name")
    for ((i = 1; i <= $#; i++)); do
      grep -qF -- "${!i}" <<<"$screen" && { echo "$i"; return; }
    done
    [ -s "$status" ] && { echo 0; return; }
    sleep 0.05
  done
  echo "FAIL: $name: none of '$*' within 60s: $screen" >&2
  echo 0
}
