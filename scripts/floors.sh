# Shared by check_layers.sh and check_state.sh: the floors of ARCHITECTURE.md, lowest first.
# Sourced, from the top of the checkout.

# block NAME: the lines of the ```NAME block of ARCHITECTURE.md that start with a folder.
block() {
  awk -v name="$1" '$0 == "```" name { on = 1; next } /^```/ { on = 0 } on && /^src\// { print }' \
    ARCHITECTURE.md
}

# read_floors: fills floor_of[folder] with the folder's place in the floors block, 1 the lowest.
declare -A floor_of
read_floors() {
  local n=0 place _
  while read -r place _; do
    n=$((n + 1))
    place=${place#src/}
    floor_of[${place%/}]=$n
  done < <(block floors)
  [ "$n" -gt 0 ] || { echo "$0: no floors block in ARCHITECTURE.md" >&2; exit 1; }
}
