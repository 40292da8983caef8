#!/usr/bin/env bash
# Rebuilds the picture generator and redraws every file in assets/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${PRISM_BUILD_DIR:-$root/build-gfx}
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target assets-regenerate
