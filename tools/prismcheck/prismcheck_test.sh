#!/usr/bin/env bash
# Builds a small level file with its solutions and checks the report and exit
# status of the checker.
set -euo pipefail
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

zeros() { head -c "$1" /dev/zero; }
{
  # Level 1: an up-and-down stone at cell 1 above a down-arrow stone at cell 10; the goal has them swapped.
  printf '\x04'; zeros 8; printf '\x02'; zeros 71; printf '\x02'; zeros 8; printf '\x04'; zeros 71
  # Level 2: the start holds another kind of stone.
  printf '\x03'; zeros 80; printf '\x04'; zeros 80
  # Level 3: the same stone, on a cell the goal leaves empty.
  printf '\x03'; zeros 80; printf '\x00\x03'; zeros 79
  # A short last record.
  zeros 10
} > "$work/prism.dat"
printf '# notes\nLevel 1: 1\nLevel 2: 1\nLevel 3: 2\n' > "$work/solutions.txt"

status=0
output=$("$checker" "$work/prism.dat") || status=$?
expect() { grep -q -- "$1" <<<"$output" || { echo "missing '$1' in:"; echo "$output"; exit 1; }; }
[[ $status -eq 1 ]] || { echo "exit status $status, expected 1"; exit 1; }
expect "3 levels"
expect "level 1: ok"
expect "fewest moves: 1 (proved"
expect "shipped solution: 1 moves, optimal"
expect "level 2: CANNOT BE SOLVED"
expect "different stones"
expect "level 3: CANNOT BE SOLVED"
expect "leave different cells empty"
expect "DOES NOT REACH THE GOAL"
expect "short last record of 10 bytes"
expect "fewest moves, levels: 1:1"

"$checker" "$work/missing.dat" 2>/dev/null && { echo "a missing file must fail"; exit 1; }
"$checker" --nodes 2>/dev/null && { echo "a wrong command line must fail"; exit 1; }

# One good level, with a solution that takes a detour: solvable, but not optimal.
mkdir "$work/good"
head -c 162 "$work/prism.dat" > "$work/good/prism.dat"
printf 'Level 1: 1 10 1\n' > "$work/good/solutions.txt"
output=$("$checker" "$work/good/prism.dat") || { echo "a good file must pass"; echo "$output"; exit 1; }
expect "shipped solution: 3 moves, not optimal: 1$"

solved=$("$checker" --solve 1 "$work/good/prism.dat")
[[ $solved == "Level 1, 1 Züge: 1" ]] || { echo "--solve printed '$solved'"; exit 1; }
"$checker" --solve 2 "$work/prism.dat" 2>/dev/null && { echo "--solve of an unsolvable level must fail"; exit 1; }
# Values above 12 are stones without an arrow: the right-arrow stone walks
# past two of them. The report searches such a level like any other and
# finds the minimum that --solve finds.
mkdir "$work/foreign"
{ printf '\x0d\x0e\x06'; zeros 78; printf '\x06\x0d\x0e'; zeros 78; } > "$work/foreign/prism.dat"
output=$("$checker" "$work/foreign/prism.dat") || { echo "a level with values above 12 must pass"; echo "$output"; exit 1; }
expect "level 1: ok"
expect "holds values above 12"
reported=$(grep -o "fewest moves: [0-9]* (proved" <<<"$output" | grep -o "[0-9]*")
solved=$("$checker" --solve 1 "$work/foreign/prism.dat")
[[ $solved == "Level 1, $reported Züge: 1 2" && $reported == 2 ]] ||
  { echo "report says '$reported' moves, --solve printed '$solved'"; exit 1; }
echo "prismcheck: 1 passed, 0 failed"

# The first level as text, as an author would paste it from a mail: the checker solves it.
{
  printf '\r\n  Prismatika-Level 1  \r\n'
  printf '4........\r\n2........\r\n'; for i in 1 2 3 4 5 6 7; do printf '.........\r\n'; done
  printf '\r\n'
  printf '2........\r\n4........\r\n'; for i in 1 2 3 4 5 6 7; do printf '.........\r\n'; done
} > "$work/good/level.txt"
output=$("$checker" "$work/good/level.txt") || { echo "a level as text must pass"; echo "$output"; exit 1; }
expect "1 levels"
expect "fewest moves: 1 (proved"
output=$("$checker" - < "$work/good/level.txt") || { echo "a level as text on standard input must pass"; echo "$output"; exit 1; }
expect "fewest moves: 1 (proved"
sed 's/^2\.\.\.\.\.\.\.\./2......*./' "$work/good/level.txt" > "$work/bad.txt"
status=0
message=$("$checker" "$work/bad.txt" 2>&1) || status=$?
[[ $status -eq 2 ]] || { echo "a bad text gave status $status, expected 2"; exit 1; }
grep -q "Zeile 4, Spalte 8" <<<"$message" || { echo "a bad text said: $message"; exit 1; }
