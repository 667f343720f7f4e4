#!/usr/bin/env bash
# Fails when an include runs upward: every folder of src/ is a floor, listed lowest first in the
# floors block of ARCHITECTURE.md, and a file may include only its own floor and those below.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/floors.sh
read_floors

mapfile -t files < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
bad=0
for file in "${files[@]}"; do
  own=${file#src/}
  own=${own%%/*}
  if [ -z "${floor_of[$own]:-}" ]; then
    echo "$file: src/$own is on no floor of ARCHITECTURE.md" >&2
    bad=1
  fi
done
# Every include of a folder, in one grep, as FILE:LINE:FOLDER.
while IFS=: read -r file line target; do
  own=${file#src/}
  own=${own%%/*}
  [ -n "${floor_of[$own]:-}" ] || continue  # said above
  if [ -z "${floor_of[$target]:-}" ]; then
    echo "$file:$line: includes $target/, which is on no floor of ARCHITECTURE.md" >&2
    bad=1
  elif [ "${floor_of[$target]}" -gt "${floor_of[$own]}" ]; then
    echo "$file:$line: $own/ includes $target/, a floor above it" >&2
    bad=1
  fi
done < <(grep -noHE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"/]+/' "${files[@]}" |
           sed -E 's/^([^:]+):([0-9]+):.*"([^"/]+)\/$/\1:\2:\3/')

[ "$bad" -eq 0 ] || { echo "Includes run upward; see ARCHITECTURE.md." >&2; exit 1; }
echo "Layers: every include runs down or stays on its floor."
