#!/usr/bin/env bash
# The real program killed with SIGKILL before each of its writes in turn, not a sample, and then
# started again as its user would start it: for N = 1, 2, ... a run is killed before its Nth
# write (ZORNIX_KILL_BEFORE_WRITE); the first N at which it is not killed ends the sweep. Two
# runs are swept:
# - build: from an empty drive, creates the video file FILMS, adds six films and goes back to
#   the Main menu (the batch is linked), then six more;
# - change: on the file the whole build run left, deletes Alien (entry 2), adds Solaris (which
#   takes the number 2 again) and changes the title of Casablanca to Amarcord.
# After each kill:
# - nothing written before is lost: the entries on the disk after the kill before write N are
#   all there after the kill before write N + 1 (the runs are the same up to their kill);
# - a fresh run opens the file, takes the Recover it offers (if it offers one), adds Zardoz and
#   leaves; then zornix check finds the file sound, every entry the killed run had written
#   (every record with a title whose number is not on the free-entry list) is in use under its
#   number with its title, and no title is there twice. A creation stopped before its name file
#   is whole leaves no video file in the list.
# Every point is one job (the killed run, the fresh run, the checks); jobs run side by side.
source "$(dirname "$0")/lib.sh"

bin=$(realpath -- "$1")
jobs_at_once=24
titles_first=(Jaws Alien Brazil Heat Dune Zelig)
titles_second=(Amadeus Batman Casablanca Fargo Ghost Aliens)
e2e_write_conf


# start NAME DIR KILL: the program with drive B on DIR/drive, killed before write KILL (none
# when 0); its exit status goes to DIR/status-NAME.
start() {
  local name=$1 dir=$2 kill=$3
  mkdir -p "$dir/work"
  local vars=("ZORNIX_DRIVE_B=$dir/drive")
  [ "$kill" = 0 ] || vars+=("ZORNIX_KILL_BEFORE_WRITE=$kill")
  e2e_session_start "$name" "$dir/work" "$dir/status-$name" "$bin" "${vars[@]}"
}

# wait_for NAME DIR TEXT...: polls until one of the texts shows (its number from 1 is printed)
# or the program ended (0 is printed); a wait that runs out is told in DIR's result.
wait_for() {
  local name=$1 dir=$2
  shift 2
  e2e_session_wait "$name" "$dir/status-$name" "$@" 2>>"$dir/result"
}

# step NAME DIR TEXT KEYS...: waits for TEXT, then sends the keys; false when the program ended.
step() {
  local name=$1 dir=$2 text=$3
  shift 3
  [ "$(wait_for "$name" "$dir" "$text")" = 1 ] || return 1
  [ $# = 0 ] || e2e_tmux send-keys -t "$name" "$@"
}

# The keys of an entry that has only its title: Return through all 22 lines, Return at the
# line-number question, N for the Hot List, then A; the last of a loop M instead.
entry_keys=()
add_loop_keys() {
  entry_keys=()
  local title
  for title in "$@"; do
    entry_keys+=("$title")
    for _ in $(seq 23); do entry_keys+=(Enter); done
    entry_keys+=(n a)
  done
  entry_keys[${#entry_keys[@]} - 1]=m
}

# From the Access menu the keys go at once (nothing in them is a lone Esc, which the terminal
# could join to the key after it): create FILMS on drive B, Main menu, Add, six films; Down to
# " Add " again and six more.
build_keys=(Down Down Down Down Enter b Enter c films Enter Enter Enter Enter Enter)
add_loop_keys "${titles_first[@]}"
build_keys+=("${entry_keys[@]}" Down Enter)
add_loop_keys "${titles_second[@]}"
build_keys+=("${entry_keys[@]}")

run_build() {
  local name=$1 dir=$2
  step "$name" "$dir" "ACCESS MENU" "${build_keys[@]}" || return 0
  step "$name" "$dir" "No.:   12" Escape || return 0
  leave "$name" "$dir"
}

# The entry view of entry NUMBER, from the Main menu with its bar on " Search/edit/delete ".
by_number() {
  local name=$1 dir=$2
  e2e_tmux send-keys -t "$name" Enter
  step "$name" "$dir" "SEARCH - <Esc> to Main" Down Down Down Down Enter || return 1
  step "$name" "$dir" "VIEW - <Esc> back" Enter || return 1
  step "$name" "$dir" "Type the entry number" "$3" Enter || return 1
  wait_for "$name" "$dir" "Entry $3 in FILMS.V" >/dev/null
}

run_change() {
  local name=$1 dir=$2
  step "$name" "$dir" "ACCESS MENU" Enter b Enter Enter || return 0
  step "$name" "$dir" "File:  FILMS.V" Enter || return 0
  step "$name" "$dir" " MAIN - <Esc> to Access " || return 0
  by_number "$name" "$dir" 2 || return 0
  step "$name" "$dir" "(E)dit, (D)elete," d || return 0
  step "$name" "$dir" "Type 'D' to delete entry," d || return 0
  step "$name" "$dir" "(B)ack, (F)orward, (C)hange search," Escape || return 0
  step "$name" "$dir" " MAIN - <Esc> to Access " Down Enter || return 0
  add_loop_keys Solaris
  step "$name" "$dir" "Entry # 2 in FILMS.V" "${entry_keys[@]}" || return 0
  step "$name" "$dir" " MAIN - <Esc> to Access " || return 0
  by_number "$name" "$dir" 9 || return 0
  # Backspaces first, whether the line starts empty or with the stored title.
  step "$name" "$dir" "(E)dit, (D)elete," e || return 0
  step "$name" "$dir" "Enter the number of the line to change," 1 Enter || return 0
  local erase=()
  for _ in $(seq 12); do erase+=(BSpace); done
  e2e_tmux send-keys -t "$name" "${erase[@]}" Amarcord Enter
  step "$name" "$dir" "<Esc> when OK, or <Ctrl>C to cancel:" Escape || return 0
  step "$name" "$dir" "<Esc> No more changes, <Ctrl>C to cancel:" Escape || return 0
  step "$name" "$dir" "(C)hange Search, <Esc> to main menu:" Escape || return 0
  step "$name" "$dir" " MAIN - <Esc> to Access " Escape || return 0
  leave "$name" "$dir"
}

# From the Access menu: " Exit to DOS ", N to another file.
leave() {
  local name=$1 dir=$2
  step "$name" "$dir" "ACCESS MENU" Escape Enter || return 0
  step "$name" "$dir" "Do you want to work" n || return 0
  wait_for "$name" "$dir" "no text the program shows" >/dev/null
}

# The fresh run: opens FILMS on drive B, takes the Recover offered, adds Zardoz, leaves. Prints
# "recovered" when Recover was offered; "unlisted" when drive B lists no video file.
resume() {
  local name=$1 dir=$2
  step "$name" "$dir" "Do you want color? (Y/N):" -l y || return 0
  step "$name" "$dir" "ACCESS MENU" Enter b Enter || return 0
  case $(wait_for "$name" "$dir" "Select a video file -- <Esc>" "There are no video files") in
    1) e2e_tmux send-keys -t "$name" Enter ;;
    2) echo unlisted; return 0 ;;
    *) return 0 ;;
  esac
  # A message box as the file opens tells what waits and offers Recover.
  case $(wait_for "$name" "$dir" "File:  FILMS.V" "Press any key: ") in
    1) ;;
    2)
      echo recovered
      e2e_tmux send-keys -t "$name" Enter
      step "$name" "$dir" "PROCEDURE TO RECOVER LOST ENTRIES" -l y || return 0
      case $(wait_for "$name" "$dir" "Press any key to continue:" "to try again or <Esc>") in
        1) e2e_tmux send-keys -t "$name" Enter ;;
        2) fail "Recover met an error window: $(e2e_session_screen "$name")"; return 0 ;;
        *) return 0 ;;
      esac
      ;;
    *) return 0 ;;
  esac
  step "$name" "$dir" "File:  FILMS.V" Enter || return 0
  # The bar starts on " Add " for a file without entries.
  [ "$(wait_for "$name" "$dir" " MAIN - <Esc> to Access ")" = 1 ] || return 0
  grep -qF "No.:   0 " <<<"$(e2e_session_screen "$name")" || e2e_tmux send-keys -t "$name" Down
  e2e_tmux send-keys -t "$name" Enter
  add_loop_keys Zardoz
  step "$name" "$dir" "Entry # " "${entry_keys[@]}" || return 0
  step "$name" "$dir" " MAIN - <Esc> to Access " Escape || return 0
  leave "$name" "$dir"
}

# "number status-digit title" for each record of an entry file.
records() {
  local file=$1 size n
  [ -e "$file" ] || return 0
  size=$(stat -c %s "$file")
  for ((n = 1; n <= (size + 777) / 778; n++)); do echo "$n $(e2e_record "$file" "$n")"; done
}

# The numbers on the free-entry list of an available-entries file.
listed() {
  local words top w
  read -r -a words < <(od -An -v -tu2 -w200 "$1")
  top=${words[0]:-0}
  for ((w = 2; w <= top && w <= 100; w++)); do echo "${words[w - 1]}"; done
}

# "number title" of the entries the killed run left on the disk: records with a title whose
# number is not on the free-entry list.
written() {
  local drive=$1 number digit title
  local free
  free=" $(listed "$drive/FILMS.VAV" | tr '\n' ' ') "
  while read -r number digit title; do
    [ -n "$title" ] || continue
    [[ "$free" == *" $number "* ]] && continue
    echo "$number $title"
  done < <(records "$drive/FILMS.V")
}

fail() { echo "FAIL: $*" >>"$dir/result"; }

# One point: the run killed before write KILL of scenario SCENARIO, then the fresh run.
point() {
  local scenario=$1 kill=$2 fixture=$3
  local dir="$E2E_DIR/$scenario-$kill" name="$scenario-$kill"
  mkdir -p "$dir"
  cp -r "$fixture" "$dir/drive"
  start "$name" "$dir" "$kill"
  if [ "$(wait_for "$name" "$dir" "Do you want color? (Y/N):")" = 1 ]; then
    e2e_tmux send-keys -t "$name" -l y
    "run_$scenario" "$name" "$dir"
  fi
  e2e_tmux kill-session -t "$name" 2>/dev/null || true
  local status
  status=$(cat "$dir/status-$name" 2>/dev/null || echo none)
  # The first run not killed ends the sweep, whole or not.
  [ "$status" = 137 ] || : >"$dir/ended"
  if [ "$status" = 0 ]; then
    echo whole >>"$dir/result"
    return
  fi
  [ "$status" = 137 ] || { fail "ended with $status, not SIGKILL"; return; }
  local drive="$dir/drive" report
  : >"$dir/written"
  if [ -e "$drive/FILMS.VNA" ]; then
    written "$drive" >"$dir/written"
    # Whatever the stop left, Recover mends it.
    report=$("$bin" check "$drive/FILMS.V") ||
      tail -n 1 <<<"$report" | grep -qE ": Recover lost data would mend (it|them)\.$" ||
      { fail "after the kill, zornix check: $report"; return; }
  fi

  start "$name-next" "$dir" 0
  local how
  how=$(resume "$name-next" "$dir")
  e2e_tmux kill-session -t "$name-next" 2>/dev/null || true
  if [ "$how" = unlisted ]; then
    [ ! -e "$drive/FILMS.VNA" ] || fail "FILMS.VNA is there but no video file is listed"
    echo "kill unlisted" >>"$dir/result"
    return
  fi
  [ "$(cat "$dir/status-$name-next" 2>/dev/null)" = 0 ] ||
    { fail "the fresh run did not end well: $(e2e_session_screen "$name-next")"; return; }
  report=$("$bin" check "$drive/FILMS.V") || { fail "after the fresh run: $report"; return; }
  local highest number title got
  highest=$(e2e_highest_entry "$drive/FILMS.VPO")
  while read -r number title; do
    got=$(e2e_record "$drive/FILMS.V" "$number")
    [ "$number" -le "$highest" ] && [ "$got" = "1 $title" ] ||
      fail "entry $number, $title, written before the kill, is '$got' after the fresh run"
  done <"$dir/written"
  local in_use
  in_use=$(records "$drive/FILMS.V" | awk -v h="$highest" '$1 <= h && $2 == 1 { $1 = $2 = ""; print }')
  [ "$(grep -cx '  Zardoz' <<<"$in_use")" = 1 ] || fail "Zardoz is not in use once: $in_use"
  [ -z "$(sort <<<"$in_use" | uniq -d)" ] || fail "a title twice: $in_use"
  echo "kill ${how:-plain}" >>"$dir/result"
}

# Runs the points of a scenario side by side until a run is not killed; prints the number of
# points killed.
sweep() {
  local scenario=$1 fixture=$2 n=1 ended=0 k
  while [ "$ended" = 0 ]; do
    point "$scenario" "$n" "$fixture" &
    n=$((n + 1))
    while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do wait -n || true; done
    for ((k = 1; k < n; k++)); do
      [ -e "$E2E_DIR/$scenario-$k/ended" ] && ended=$k && break
    done
  done
  wait
  # Runs end in any order: the first one not killed is the first that ended.
  for ((k = 1; k <= ended; k++)); do
    [ -e "$E2E_DIR/$scenario-$k/ended" ] && break
  done
  echo "$((k - 1))"
}

# The entries left after the kills before writes 1..N of a scenario must come again after the
# kill before the next write; a deletion and a change of title take one away (ignored here).
expect_nothing_lost() {
  local scenario=$1 points=$2 gone=$3 k previous="" now missing
  for ((k = 1; k <= points; k++)); do
    now=$(grep -v -E " ($gone)\$" "$E2E_DIR/$scenario-$k/written" || true)
    missing=$(comm -23 <(sort <<<"$previous") <(sort <<<"$now"))
    [ -z "$missing" ] || e2e_fail "$scenario: the kill before write $k lost $missing"
    previous=$now
  done
}

empty="$E2E_DIR/empty"
mkdir -p "$empty"
points_build=$(sweep build "$empty")
expect_nothing_lost build "$points_build" "x^"
# The whole build run's drive is the change scenario's fixture.
whole_build=$((points_build + 1))
report=$("$bin" check "$E2E_DIR/build-$whole_build/drive/FILMS.V") ||
  e2e_fail "the whole build run: zornix check: $report"
[ "$points_build" -gt 40 ] || e2e_fail "only $points_build writes: the build run did not add"
points_change=$(sweep change "$E2E_DIR/build-$whole_build/drive")
expect_nothing_lost change "$points_change" "Alien|Casablanca|Amarcord|Solaris"
[ "$points_change" -gt 10 ] || e2e_fail "only $points_change writes: the change run did little"

failed=$(cat "$E2E_DIR"/*/result | grep '^FAIL' || true)
if [ -n "$failed" ]; then
  for r in "$E2E_DIR"/*/result; do
    grep -q '^FAIL' "$r" && echo "$(basename "$(dirname "$r")"): $(cat "$r")" >&2
  done
  e2e_fail "$(grep -c . <<<"$failed") points failed"
fi
recovered=$(cat "$E2E_DIR"/*/result | grep -c '^kill recovered' || true)
unlisted=$(cat "$E2E_DIR"/*/result | grep -c '^kill unlisted' || true)
echo "killed before each of $((points_build + points_change)) writes ($points_build building," \
  "$points_change changing), each followed by a fresh run: $recovered needed Recover," \
  "$unlisted left no video file listed, the others opened as they were; all sound after."
