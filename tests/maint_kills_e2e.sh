#!/usr/bin/env bash
# The real program killed with SIGKILL (ZORNIX_KILL_BEFORE_WRITE) at several moments of a Fix
# and of an import, then started again for a Fix (after the repair the program offers as the
# file opens: Recover when an import left entries waiting, the rest of a Fix that was
# stopped): zornix check passes the file and no entry is lost or there twice. The Fix moves
# entries down (a damaged record before them); the import
# goes into an empty file from a text file with Linux line ends. Runs go in parallel.
source "$(dirname "$0")/lib.sh"

bin=$(realpath -- "$1")
titles=(Jaws Alien Brazil Heat Dune Zelig)
imported=(Casablanca Fargo Ghost Amadeus Batman Chinatown)
kill_points=(1 2 4 7 11 17 26 40)

# The fixture: FILMS on drive B with six entries, the second one's record damaged; an empty
# EMPTY on drive C; the text file on drive T.
fixture="$E2E_DIR/fixture"
mkdir -p "$fixture/b" "$fixture/c" "$fixture/t"
e2e_start_answered "$bin" ZORNIX_DRIVE_B="$fixture/b" ZORNIX_DRIVE_C="$fixture/c"
e2e_create_video_file b films
e2e_keys Enter
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Enter
for ((k = 0; k < ${#titles[@]}; k++)); do
  e2e_add_entry "${titles[k]}" $((k + 1)) n
  e2e_type a
done
e2e_keys C-c
e2e_wait " MAIN - <Esc> to Access "
e2e_keys Escape
e2e_wait "ACCESS MENU"
e2e_create_another_video_file c empty
e2e_leave_from_access_menu
printf 'X?' | dd of="$fixture/b/FILMS.V" bs=1 seek=778 conv=notrunc status=none
# Counting the entries in use, so that opening the file offers no Recover: the damage is Fix's.
printf '\x05\x00' | dd of="$fixture/b/FILMS.VPO" bs=1 seek=5768 conv=notrunc status=none
for title in "${imported[@]}"; do
  echo "$title"
  for _ in $(seq 21); do echo; done
  echo N
done >"$fixture/t/STD.TXT"

run_dir() { echo "$E2E_DIR/run-$1"; }

# start NAME DIR KILL: the program on a copy of the fixture's drives (DIR), killed before its
# write KILL (none when 0).
start() {
  local name=$1 dir=$2 kill=$3
  local vars=("ZORNIX_DRIVE_B=$dir/b" "ZORNIX_DRIVE_C=$dir/c" "ZORNIX_DRIVE_T=$dir/t")
  [ "$kill" = 0 ] || vars+=("ZORNIX_KILL_BEFORE_WRITE=$kill")
  e2e_session_start "$name" "$dir" "$dir/status-$name" "$bin" "${vars[@]}"
}

# wait_for NAME DIR TEXT...: polls until one of the texts shows (its number from 1 is printed)
# or the program ended (0 is printed); a wait that runs out is kept in DIR/timeouts.
wait_for() {
  local name=$1 dir=$2
  shift 2
  e2e_session_wait "$name" "$dir/status-$name" "$@" 2>>"$dir/timeouts"
}

# answer NAME DIR KEY...: sends the keys and waits until the screen has taken them (row 2 holds
# the clock), so that a text still standing from before is not taken for the next one.
answer() {
  local name=$1 dir=$2 shown deadline=$((SECONDS + 60))
  shift 2
  shown=$(e2e_session_screen "$name" | sed 2d)
  e2e_tmux send-keys -t "$name" "$@"
  while [ "$(e2e_session_screen "$name" | sed 2d)" = "$shown" ] && [ ! -s "$dir/status-$name" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAIL: $name: the keys $* changed nothing within 60s: $shown" >>"$dir/timeouts"
      return
    fi
    sleep 0.05
  done
}

# to_maintenance NAME DIR DRIVE ITEM: from the start, selects the first video file of DRIVE and
# chooses item ITEM of the File maintenance menu; false when the program ended on the way.
to_maintenance() {
  local name=$1 dir=$2 file=FILMS.V
  [ "$3" = b ] || file=EMPTY.V
  [ "$(wait_for "$name" "$dir" "Do you want color? (Y/N):")" = 1 ] || return 1
  e2e_tmux send-keys -t "$name" -l y
  [ "$(wait_for "$name" "$dir" "ACCESS MENU")" = 1 ] || return 1
  e2e_tmux send-keys -t "$name" Enter "$3" Enter Enter
  # What a kill left half done: the program offers its repair as the file opens (Recover, or
  # the rest of a Fix), which is taken.
  while :; do
    [ -s "$dir/status-$name" ] && return 1
    # The file's own name: the ACCESS MENU's panel says "File:  " before any file is open.
    case $(wait_for "$name" "$dir" "File:  $file" "Press any key" "Do you want to continue? (Y/N):") in
      1) break ;;
      2) answer "$name" "$dir" Enter ;;
      3) answer "$name" "$dir" -l y ;;
      *) return 1 ;;
    esac
  done
  e2e_tmux send-keys -t "$name" Down Down Enter
  [ "$(wait_for "$name" "$dir" "FILE MAINT-<Esc> to Main")" = 1 ] || return 1
  local n
  for ((n = 1; n < $4; n++)); do e2e_tmux send-keys -t "$name" Down; done
  e2e_tmux send-keys -t "$name" Enter
}

# fix NAME DIR DRIVE: a Fix of the first video file of DRIVE, to its end or the kill.
fix() {
  local name=$1 dir=$2
  to_maintenance "$name" "$dir" "$3" 2 || return 0
  case $(wait_for "$name" "$dir" "PROCEDURE TO FIX A DAMAGED DATA FILE" "There are no entries") in
    1) answer "$name" "$dir" -l y ;;
    2) e2e_tmux send-keys -t "$name" Enter; return 0 ;;
    *) return 0 ;;
  esac
  while :; do
    case $(wait_for "$name" "$dir" "Press any key to continue:" "FILE MAINT-<Esc> to Main") in
      1) answer "$name" "$dir" Enter ;;
      *) return 0 ;;
    esac
  done
}

import() {
  local name=$1 dir=$2
  to_maintenance "$name" "$dir" c 6 || return 0
  [ "$(wait_for "$name" "$dir" "PROCEDURE TO CONVERT A STRAIGHT TEXT FILE")" = 1 ] || return 0
  e2e_tmux send-keys -t "$name" -l y
  [ "$(wait_for "$name" "$dir" "Enter the disk drive for the Text file")" = 1 ] || return 0
  e2e_tmux send-keys -t "$name" t Enter Enter
  wait_for "$name" "$dir" "entries were imported" >/dev/null
}

# Titles of the entries in use (status 1, at or below the highest number) in number order.
in_use() {
  local file=$1 highest n
  highest=$(e2e_highest_entry "$file.VPO")
  for ((n = 1; n <= highest; n++)); do
    local record
    record=$(e2e_record "$file.V" "$n")
    [ "${record:0:1}" = 1 ] || continue
    echo "${record:2}"
  done
}

expect_sound() {
  local report
  report=$("$bin" check "$1") || e2e_fail "$2: zornix check: $report"
}

for what in fix import; do
  for kill in "${kill_points[@]}"; do
    dir=$(run_dir "$what-$kill")
    cp -r "$fixture" "$dir"
    start "$what-$kill" "$dir" "$kill"
  done
  for kill in "${kill_points[@]}"; do
    dir=$(run_dir "$what-$kill")
    if [ "$what" = fix ]; then fix "$what-$kill" "$dir" b; else import "$what-$kill" "$dir"; fi
    e2e_tmux kill-session -t "$what-$kill" 2>/dev/null || true
    # Started again: Fix.
    start "again-$what-$kill" "$dir" 0
  done
  killed=0
  for kill in "${kill_points[@]}"; do
    dir=$(run_dir "$what-$kill")
    drive=b
    [ "$what" = fix ] || drive=c
    fix "again-$what-$kill" "$dir" "$drive"
    e2e_tmux kill-session -t "again-$what-$kill" 2>/dev/null || true
    [ "$(cat "$dir/status-$what-$kill" 2>/dev/null)" = 137 ] && killed=$((killed + 1))
    [ ! -s "$dir/timeouts" ] || e2e_fail "$(cat "$dir/timeouts")"
    if [ "$what" = fix ]; then
      expect_sound "$dir/b/FILMS.V" "fix killed before write $kill"
      got=$(in_use "$dir/b/FILMS" | tr '\n' ' ')
      [ "$got" = "Jaws Brazil Heat Dune Zelig " ] ||
        e2e_fail "fix killed before write $kill, then Fix: entries in use: $got"
    else
      expect_sound "$dir/c/EMPTY.V" "import killed before write $kill"
      got=$(in_use "$dir/c/EMPTY" | tr '\n' ' ')
      all="${imported[*]} "
      [[ "$all" == "$got"* ]] || e2e_fail "import killed before write $kill, then Fix: $got"
    fi
  done
  [ "$killed" -ge 5 ] || e2e_fail "$what: only $killed runs were killed"
  echo "$what: $killed of ${#kill_points[@]} runs killed, each mended by Fix"
done
