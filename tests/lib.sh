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

set -euo pipefail

E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zornix-e2e.XXXXXX")
E2E_WORK="$E2E_DIR/work"
E2E_STATUS="$E2E_DIR/status"
E2E_COLS=${E2E_COLS:-80}
E2E_ROWS=${E2E_ROWS:-25}
mkdir -p "$E2E_WORK"

e2e_tmux() { tmux -S "$E2E_DIR/sock" -f "$E2E_DIR/conf" "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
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

# e2e_start BINARY [VAR=value ...]: starts the program in an 80x25 window. When it ends its exit
# status goes to a file and a shell takes over the pane, to show the terminal is usable again.
e2e_start() {
  local bin
  bin=$(realpath -- "$1")
  shift
  [ -x "$bin" ] || { echo "FAIL: no program at $bin" >&2; exit 1; }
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
  local env_args=(-e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 -e "PS1=$ ")
  local pair
  for pair in "$@"; do env_args+=(-e "$pair"); done
  local command
  command="cd $(e2e_quote "$E2E_WORK") && $(e2e_quote "$bin"); echo \$? > $(e2e_quote "$E2E_STATUS"); exec /bin/sh"
  e2e_tmux new-session -d -x "$E2E_COLS" -y "$E2E_ROWS" "${env_args[@]}" "$command"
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

# tmux key names (Enter, Escape, Up, F1, C-c ...) or text, as tmux send-keys takes them.
e2e_keys() { e2e_tmux send-keys "$@"; }
# Literal text, each character one key.
e2e_type() { e2e_tmux send-keys -l -- "$1"; }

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

# The process id of the program while it runs (the pane's shell is its parent).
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
