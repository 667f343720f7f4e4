#!/usr/bin/env bash
# Builds ZORNIX (installing the Debian packages it needs when they are missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

need_build_packages
build_tree build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ ! -t 0 ] || [ ! -t 1 ]; then
  echo "Built build-run/zornix. Start it from a terminal: build-run/zornix"
  exit 0
fi
exec build-run/zornix
