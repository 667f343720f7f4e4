#!/usr/bin/env bash
# Fails when a file names the state of a floor above its own: each floor's state is listed in
# the state block of ARCHITECTURE.md by the names that stand for it, its types
# ("entries::State") and the App's members that hold it (".entries"), and only the files of
# that floor and of the floors above it may name them. The includes check keeps a floor from
# including what is above it; this one also catches a type declared ahead of its use, and state
# reached through a name that a lower floor's Program does not have. Comments are not looked at.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/floors.sh
read_floors

# Per floor that holds state: the extended regular expression of the names that stand for it.
states=()
state_floor=()
while read -r place names; do
  place=${place#src/}
  place=${place%/}
  [ -n "${floor_of[$place]:-}" ] || { echo "check_state: $place/ is on no floor" >&2; exit 1; }
  pattern=""
  for name in $names; do
    case $name in
      .*) part="(\\<app_?|\\.app)\\.${name#.}\\>" ;;  # a member of the App
      *) part="\\<${name}\\>" ;;
    esac
    pattern=${pattern:+$pattern|}$part
  done
  states+=("$pattern")
  state_floor+=("${floor_of[$place]}:$place")
done < <(block state)
[ "${#states[@]}" -gt 0 ] || { echo "check_state: no state block in ARCHITECTURE.md" >&2; exit 1; }

mapfile -t files < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
bad=0
for i in "${!states[@]}"; do
  above=${state_floor[$i]%%:*}
  lower=()
  for file in "${files[@]}"; do
    own=${file#src/}
    own_floor=${floor_of[${own%%/*}]:-}  # a file on no floor: check_layers.sh says so
    [ -n "$own_floor" ] && [ "$own_floor" -lt "$above" ] && lower+=("$file")
  done
  [ "${#lower[@]}" -gt 0 ] || continue
  # One grep over all the floors below; a hit is looked at again with its comment cut off.
  while IFS= read -r hit; do
    file=${hit%%:*}
    own=${file#src/}
    echo "$file:$(cut -d: -f2 <<<"$hit"): ${own%%/*}/ names the state of ${state_floor[$i]#*:}/, a floor above it" >&2
    bad=1
  done < <(grep -nHE "${states[$i]}" "${lower[@]}" | sed -E 's://.*$::' |
             grep -E "^[^:]+:[0-9]+:.*(${states[$i]})" || true)
done

if [ "$bad" -ne 0 ]; then
  echo "A floor reaches the state of one above it; see ARCHITECTURE.md." >&2
  exit 1
fi
echo "State: every floor names only its own state and that of the floors below."
