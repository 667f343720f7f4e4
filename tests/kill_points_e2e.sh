#!/usr/bin/env bash
# The real program killed with SIGKILL before each of its writes in turn, not a sample: for
# N = 1, 2, ... it selects a new video file, adds six entries, goes back to the Main menu (the
# batch is linked), adds six more and goes back again, killed before its Nth write
# (ZORNIX_KILL_BEFORE_WRITE). The first N at which it is not killed ends the sweep: every write
# point has been tried. After each kill:
# - zornix check finds the set sound, or only faults that Recover or Fix mend;
# - every entry on the disk is kept: in use, or named by the checker as waiting to be linked or
#   as linked past the highest number (where Recover or Fix take it in);
# - nothing written before is lost: the titles on the disk after a kill before write N are all
#   there after the kill before write N + 1 (the runs are the same up to their kill), each once.
# Each run starts the program anew, so the runs go in waves, each wave in parallel.
source "$(dirname "$0")/lib.sh"

bin=$(realpath -- "$1")
wave=16
titles_first=(Jaws Alien Brazil Heat Dune Zelig)
titles_second=(Amadeus Batman Casablanca Fargo Ghost Aliens)

# A new video file FILMS, all indexes on, as a creation leaves it.
fixture="$E2E_DIR/fixture"
mkdir -p "$fixture"
printf 'FILMS\r\n 1\r\n 1\r\n 1\r\n 1\r\n 1\r\n 1\r\n\r\n\r\n\r\n\r\n\x1a' >"$fixture/FILMS.VNA"
printf ' 0\r\n' >"$fixture/FILMS.V0"
printf '66\r\n5\r\n5\r\n\r\nM\r\nN\r\nN\r\n1\r\nN\r\nN\r\n4\r\n9\r\n' >"$fixture/FILMS.VPR"
: >"$fixture/FILMS.V"
head -c 5772 /dev/zero >"$fixture/FILMS.VPO"
head -c 200 /dev/zero >"$fixture/FILMS.VAV"

# The keys from the Access menu on, sent at once: nothing in them is a lone Esc, which the
# terminal could join to the key after it. Select the first file of drive B; Main menu; Add
# (the bar starts there for a file without entries); each entry its title, Return through all
# 22 lines, Return at the line-number question, N for the Hot List, then A, or M after the
# last of a loop; then Down to " Add " again.
keys=(Enter b Enter Enter Enter Enter)
add_loop() {
  local title
  for title in "$@"; do
    keys+=("$title")
    for _ in $(seq 23); do keys+=(Enter); done
    keys+=(n a)
  done
  keys[${#keys[@]} - 1]=m
}
add_loop "${titles_first[@]}"
keys+=(Down Enter)
add_loop "${titles_second[@]}"

e2e_write_conf

run_dir() { echo "$E2E_DIR/run$1"; }
screen_of() { e2e_tmux capture-pane -p -t "k$1" 2>/dev/null; }

# Polls run N's screen until TEXT shows or the run has ended; true when TEXT showed.
wait_run() {
  local n=$1 text=$2 deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    screen_of "$n" | grep -qF -- "$text" && return 0
    [ -s "$(run_dir "$n")/status" ] && return 1
    sleep 0.05
  done
  e2e_fail "run $n: neither '$text' nor an end within 30s: $(screen_of "$n")"
}

start_run() {
  local n=$1 dir
  dir=$(run_dir "$n")
  mkdir -p "$dir/work"
  cp -r "$fixture" "$dir/drive"
  local command="cd $(e2e_quote "$dir/work") && env ZORNIX_DRIVE_B=$(e2e_quote "$dir/drive")"
  command+=" ZORNIX_KILL_BEFORE_WRITE=$n $(e2e_quote "$bin"); echo \$? > $(e2e_quote "$dir/status")"
  e2e_tmux new-session -d -s "k$n" -x 80 -y 25 -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
    "$command; exec /bin/sh"
}

drive_run() {
  local n=$1
  wait_run "$n" "Do you want color? (Y/N):" || return 0
  e2e_tmux send-keys -t "k$n" -l y
  wait_run "$n" "ACCESS MENU" || return 0
  e2e_tmux send-keys -t "k$n" "${keys[@]}"
  wait_run "$n" "No.:   12" || return 0
}

# "number status-digit title" for each record of an entry file.
records() {
  local file=$1 size count n
  size=$(stat -c %s "$file")
  count=$((size / 778))
  for ((n = 1; n <= count; n++)); do echo "$n $(e2e_record "$file" "$n")"; done
}

# Checks the files left by the kill before write N; prints the titles on the disk.
check_killed() {
  local n=$1 drive report status=0 highest
  drive="$(run_dir "$n")/drive"
  report=$("$bin" check "$drive/FILMS.V") || status=$?
  [ "$status" -le 1 ] || e2e_fail "run $n: zornix check ended with $status: $report"
  tail -n 1 <<<"$report" | grep -q "neither" && e2e_fail "run $n: zornix check: $report"
  tail -n 1 <<<"$report" | sed 's/.*: //' >"$(run_dir "$n")/mend"
  highest=$(e2e_highest_entry "$drive/FILMS.VPO")
  local number digit title
  while read -r number digit title; do
    [ -n "$title" ] || continue
    if [ "$digit" = 1 ] && [ "$number" -le "$highest" ]; then
      :
    elif ! grep -qE "^entry $number (was written but never linked|is linked into the indexes)" \
      <<<"$report"; then
      e2e_fail "run $n: entry $number, $title, is neither in use nor waiting: $report"
    fi
    echo "$title"
  done < <(records "$drive/FILMS.V")
}

first_whole=0
previous=""
mends=()
n=1
while [ "$first_whole" = 0 ]; do
  last=$((n + wave - 1))
  for ((k = n; k <= last; k++)); do start_run "$k"; done
  for ((k = n; k <= last; k++)); do drive_run "$k"; done
  for ((k = n; k <= last; k++)); do
    dir=$(run_dir "$k")
    if [ ! -s "$dir/status" ]; then
      [ "$first_whole" = 0 ] && first_whole=$k
      continue
    fi
    [ "$first_whole" = 0 ] || e2e_fail "run $k was killed after run $first_whole was not"
    [ "$(cat "$dir/status")" = 137 ] || e2e_fail "run $k ended with $(cat "$dir/status"), not SIGKILL"
    titles=$(check_killed "$k")
    [ -z "$(sort <<<"$titles" | uniq -d)" ] || e2e_fail "run $k: a title twice: $titles"
    if [ -n "$previous" ]; then
      missing=$(comm -23 <(sort <<<"$previous") <(sort <<<"$titles"))
      [ -z "$missing" ] || e2e_fail "run $k: write $((k - 1)) lost $missing"
    fi
    previous=$titles
    mends+=("$(cat "$dir/mend")")
  done
  for ((k = n; k <= last; k++)); do e2e_tmux kill-session -t "k$k" 2>/dev/null || true; done
  n=$((last + 1))
done

# The run that was not killed: all twelve entries in use, the set sound.
writes=$((first_whole - 1))
[ "$writes" -gt 36 ] || e2e_fail "only $writes writes: the run did not add its entries"
drive="$(run_dir "$first_whole")/drive"
report=$("$bin" check "$drive/FILMS.V") || e2e_fail "the whole run: zornix check: $report"
in_use=$(records "$drive/FILMS.V" | awk '$2 == 1' | wc -l)
[ "$in_use" = 12 ] || e2e_fail "the whole run has $in_use entries in use"
echo "killed before each of $writes writes; what the checker said after them:"
printf '%s\n' "${mends[@]}" | sort | uniq -c
