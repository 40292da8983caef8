#!/usr/bin/env bash
# Starts the game on a private display and a private D-Bus session with the
# accessibility bus, and reads its accessible tree with atspi_check.py.
# Usage: atspi_check.sh PRISM_BINARY LEVEL_FILE
# Exits 77 (skipped) where the display or the AT-SPI tools are missing.
set -uo pipefail

program=$(realpath "${1:?the Prism binary}")
levels=${2:?the level file}
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIPPED: $*"; exit 77; }
for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/install-deps.sh)"
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed (scripts/install-deps.sh)"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
cp "$levels" "$work/prism.dat"

# A free display number, told by Xvfb itself; -noreset, as xdotool's short
# visits would otherwise start the server over when it is the last to leave.
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset > "$work/display" 2>/dev/null &
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || skip "no virtual display could be started"
export DISPLAY=":$(head -n1 "$work/display")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
  cd "$1" && "$2" &
  game=$!
  /usr/bin/python3 "$3/atspi_check.py" Prismatika
  status=$?
  kill $game 2>/dev/null
  exit $status
' check "$work" "$program" "$here"
