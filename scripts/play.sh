#!/usr/bin/env bash
# Builds the game and starts it in a play folder that keeps its high scores
# between runs; the shipped level file and help are copied there once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${PRISM_BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target Prism PEdit

play="$build/play"
program="$(realpath "$build")/bin/Prism"
mkdir -p "$play"
for file in prism.dat prism.hlp pedit.hlp prism_en.hlp pedit_en.hlp; do
  [[ -e "$play/$file" ]] || cp "data/$file" "$play/$file"
done

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found. To run the game on a virtual one:"
  echo "  cd $play && xvfb-run -s '-screen 0 1024x768x24' $program"
  exit 1
fi
cd "$play"
exec "$program"
