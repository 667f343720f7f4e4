#!/usr/bin/env bash
# Builds ZORNIX and its biography pointer tool (installing the Debian packages it needs when
# they are missing) and starts it in the folder this script was started from: drives without a
# ZORNIX_DRIVE_ variable and the default printer file ZORNIX.PRN are there, not in the checkout.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

need_build_packages
build_program build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo
program=$ZORNIX_ROOT/build-run/zornix

if [ ! -t 0 ] || [ ! -t 1 ]; then
  echo "Built $program. Start it from a terminal: $program"
  exit 0
fi
exec "$program"
