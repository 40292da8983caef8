#!/usr/bin/env bash
# Builds a small level file and checks the report and exit status of the checker.
set -euo pipefail
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

zeros() { head -c "$1" /dev/zero; }
{
  # Level 1: stone 3 at cell 1 in the goal, at cell 2 in the start: solvable.
  printf '\x03'; zeros 80; printf '\x00\x03'; zeros 79
  # Level 2: the start holds another kind of stone.
  printf '\x03'; zeros 80; printf '\x04'; zeros 80
  # A short last record.
  zeros 10
} > "$work/prism.dat"

status=0
output=$("$checker" "$work/prism.dat") || status=$?
expect() { grep -q -- "$1" <<<"$output" || { echo "missing '$1' in:"; echo "$output"; exit 1; }; }
[[ $status -eq 1 ]] || { echo "exit status $status, expected 1"; exit 1; }
expect "2 levels"
expect "level 1: ok"
expect "level 2: CANNOT BE SOLVED"
expect "different stones"
expect "short last record of 10 bytes"

"$checker" "$work/missing.dat" 2>/dev/null && { echo "a missing file must fail"; exit 1; }
head -c 162 "$work/prism.dat" > "$work/good.dat"
"$checker" "$work/good.dat" >/dev/null || { echo "a good file must pass"; exit 1; }
echo "prismcheck: 1 passed, 0 failed"
