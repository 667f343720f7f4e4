#!/usr/bin/env bash
# zornix import killed with SIGKILL before each of its writes in turn (ZORNIX_KILL_BEFORE_WRITE
# N = 1, 2, ... until a run is not killed), importing a table of 200 rows, one of them refused,
# into a video file of 30 entries. After each kill:
# - zornix check finds the file sound, or finds only what Recover lost data mends;
# - the same import run again takes in what the stop left, imports nothing and names the
#   command that imports the rest, with --skip K; the entries there before are as they were,
#   and those imported are the table's first rows up to row K, each once, in order;
# - that command imports the rest: the file is sound and holds every entry there before and
#   every row of the table once, in order.
# The first run that is not killed must have imported the whole table. Points run side by side.
source "$(dirname "$0")/lib.sh"

bin=$(realpath -- "$1")
jobs_at_once=8
fixture="$E2E_DIR/fixture"
mkdir -p "$fixture"

{
  echo "Title,Year,Director,Star Rating"
  for i in $(seq -w 1 30); do echo "Kept $i,19$((50 + 10#$i)),\"Hawks, Howard\",3"; done
} >"$E2E_DIR/before.csv"
table="$E2E_DIR/rows.csv"
{
  echo "Title,Year,Director,Star Rating"
  for i in $(seq -w 1 200); do
    # Row 50 is refused: a star rating of 9.
    stars=$((10#$i % 5 + 1))
    [ "$i" = 050 ] && stars=9
    echo "Film $i,$((1800 + 10#$i)),\"Lang, Fritz\",$stars"
  done
} >"$table"
"$bin" import --csv "$E2E_DIR/before.csv" "$fixture/FILMS" >/dev/null ||
  e2e_fail "the fixture could not be made"
before=$("$bin" export --csv "$fixture/FILMS" | tail -n +2)
# The titles of the rows the import takes, and how many of them the first k rows hold.
taken=()
taken_by=(0)
while IFS=, read -r title _ _ _ stars; do
  [ "$stars" = 9 ] || taken+=("$title")
  taken_by+=("${#taken[@]}")
done < <(tail -n +2 "$table")
# The first COUNT titles taken, one a line.
first_taken() { printf '%s\n' "${taken[@]:0:$1}"; }
all_taken=$(first_taken "${#taken[@]}")

# A video file's entries, as the export lists them in number order (the header left out).
entries() { "$bin" export --csv "$1" | tail -n +2; }
# The titles of the entries after the first 30, from entries.
titles_after_30() {
  local line n=0 title
  while IFS= read -r line; do
    n=$((n + 1))
    [ "$n" -le 30 ] && continue
    title=${line#*,}
    echo "${title%%,*}"
  done <<<"$1"
}

point() {
  local n=$1 dir="$E2E_DIR/point-$n"
  mkdir -p "$dir"
  cp "$fixture"/* "$dir"
  fail() { echo "FAIL: kill before write $n: $*" >"$dir/result"; }
  local status=0 got
  ZORNIX_KILL_BEFORE_WRITE=$n "$bin" import --csv "$table" "$dir/FILMS" >/dev/null 2>&1 ||
    status=$?
  if [ "$status" != 137 ]; then
    # The first run not killed ends the sweep, whole or not.
    echo "$n" >>"$E2E_DIR/ended"
    got=$(titles_after_30 "$(entries "$dir/FILMS")")
    [ "$status" = 1 ] && [ "$got" = "$all_taken" ] || { fail "a run not killed: $status"; return; }
    echo whole >"$dir/result"
    return
  fi
  local report
  report=$("$bin" check "$dir/FILMS") ||
    tail -n 1 <<<"$report" | grep -qE ": Recover lost data would mend (it|them)\.$" ||
    { fail "zornix check: $report"; return; }

  local out
  status=0
  out=$("$bin" import --csv "$table" "$dir/FILMS" 2>"$dir/told") || status=$?
  if [ "$status" = 1 ] && [[ "$out" == "199 entries imported into "* ]]; then
    # Killed before the import's first note was written: nothing of it was on the disk.
    got=$(titles_after_30 "$(entries "$dir/FILMS")")
    [ "$got" = "$all_taken" ] || { fail "run again, it left out rows"; return; }
    echo "killed before it began" >"$dir/result"
    return
  fi
  [ "$status" = 2 ] || { fail "the import run again ended with $status: $out"; return; }
  local k=${out##*--skip }
  [[ "$out" == "0 entries imported into $dir/FILMS; an import of $table stopped with its first "*" in, the rest with: zornix import --csv $table $dir/FILMS --skip $k" ]] &&
    [[ "$k" =~ ^[0-9]+$ ]] && [ "$k" -le 200 ] || { fail "the import run again said: $out"; return; }
  local listed
  listed=$(entries "$dir/FILMS")
  [[ "$listed" == "$before"* ]] || { fail "the entries there before changed"; return; }
  got=$(titles_after_30 "$listed")
  [ "$got" = "$(first_taken "${taken_by[k]}")" ] ||
    { fail "the entries imported are not the rows up to row $k once each: $got"; return; }

  status=0
  "$bin" import --csv "$table" "$dir/FILMS" --skip "$k" >/dev/null 2>&1 || status=$?
  [ "$status" = 0 ] || [ "$status" = 1 ] || { fail "the rest ended with $status"; return; }
  report=$("$bin" check "$dir/FILMS") || { fail "after the rest, zornix check: $report"; return; }
  got=$(titles_after_30 "$(entries "$dir/FILMS")")
  [ "$got" = "$all_taken" ] || { fail "after the rest, the entries are not every row once"; return; }
  echo "killed $k" >"$dir/result"
}

# Runs the points side by side until one is not killed; the runs end in any order, and the
# first one not killed tells how many writes there are.
n=1
running=0
while [ ! -s "$E2E_DIR/ended" ]; do
  # The shell's word of each program killed is not wanted.
  point "$n" 2>/dev/null &
  n=$((n + 1))
  running=$((running + 1))
  if [ "$running" -ge "$jobs_at_once" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
first_whole=$(sort -n "$E2E_DIR/ended" | head -n 1)
failed=$(for ((k = 1; k <= first_whole; k++)); do cat "$E2E_DIR/point-$k/result"; done |
  grep -vx -e 'killed.*' -e whole | head -n 5 || true)
[ -z "$failed" ] || e2e_fail "$failed"
[ "$first_whole" -gt 1000 ] || e2e_fail "only $first_whole writes: the import did little"
echo "zornix import killed before each of its $((first_whole - 1)) writes: each run again told" \
  "the rows that were in, and the rest imported every row once."
