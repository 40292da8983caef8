#!/usr/bin/env bash
# Starts the installed commands as a player would and checks the per-user
# folder: seeded on first start, the player's own files kept on later starts
# and after a reinstall, help files refreshed, a clear failure when the folder
# cannot be created and when there is no display.
# Usage: launcher_test.sh BUILD_DIR
set -uo pipefail
build=$1
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The messages checked here are the German ones, whatever the desktop's language.
export LC_ALL=C.UTF-8 LANGUAGE=de
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=$work/prefix
install_tree() { "${PRISM_CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }; }
install_tree
export XDG_DATA_HOME=$work/xdg
folder=$XDG_DATA_HOME/prismatika
mkdir -p "$work/elsewhere"

# Starts an installed command off screen from an unrelated folder, waits
# until `ready` holds (the window is up by then or the program has ended),
# then ends it. Fails when the program ended by itself.
run_until() {
  local program=$1 ready=$2
  (cd "$work/elsewhere" && QT_QPA_PLATFORM=offscreen exec "$prefix/bin/$program" >"$work/out" 2>&1) &
  pid=$!
  for _ in $(seq 200); do
    eval "$ready" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  sleep 0.5
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"; wait "$pid" 2>/dev/null
  else
    wait "$pid"; fail "$program ended by itself ($?): $(cat "$work/out")"
  fi
  pid=
}
mtime() { stat -c %Y "$1" 2>/dev/null || echo 0; }

# First start: the folder is made and seeded; the program runs there.
run_until prismatika '[[ -f $folder/prism.dat && -f $folder/pedit.hlp ]]'
for file in prism.dat prism.hlp pedit.hlp; do
  cmp -s "$prefix/share/prismatika/$file" "$folder/$file" || fail "first start: $file not seeded"
done
[[ ! -e $work/elsewhere/prism.dat ]] || fail "the game wrote into the folder it was started from"

# The player's own files survive later starts of both programs, and a reinstall
# of a newer package; the help files follow the installed ones.
printf 'my levels' >"$folder/prism.dat"
printf 'my scores' >"$folder/PScore.dat"
touch -d '2001-01-01' "$folder/prism.hlp" "$folder/pedit.hlp"
run_until prismatika '(( $(mtime "$folder/prism.hlp") > 978307200 ))'
cmp -s "$prefix/share/prismatika/prism.hlp" "$folder/prism.hlp" || fail "second start: old help not refreshed"

install_tree
touch "$prefix/share/prismatika/"*  # what a newer package's files look like
printf 'old help' >"$folder/pedit.hlp"
touch -d '2001-01-01' "$folder/pedit.hlp"
run_until prismatika-editor '(( $(mtime "$folder/pedit.hlp") > 978307200 ))'
cmp -s "$prefix/share/prismatika/pedit.hlp" "$folder/pedit.hlp" || fail "after reinstall: help not refreshed"
[[ $(cat "$folder/prism.dat") == 'my levels' ]] || fail "the player's prism.dat was overwritten"
[[ $(cat "$folder/PScore.dat") == 'my scores' ]] || fail "the player's PScore.dat was overwritten"

# A folder that cannot be made: a message and a failure, nothing started.
printf 'in the way' >"$work/blocked"
out=$(cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/blocked" \
      "$prefix/bin/prismatika" 2>&1)
status=$?
[[ $status -ne 0 ]] || fail "uncreatable folder: status 0"
[[ $out == *"$work/blocked/prismatika"*"kann nicht angelegt werden"* ]] || fail "uncreatable folder: $out"

# No display: one German line, an ordinary failure, no Qt platform noise.
for display in unset :97; do
  if [[ $display == unset ]]; then
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/prismatika" 2>&1)
  else
    out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$display "$prefix/bin/prismatika" 2>&1)
  fi
  status=$?
  [[ $status -eq 1 && $out == "prismatika: Keine grafische Anzeige gefunden"* && $(wc -l <<<"$out") -eq 1 ]] ||
    fail "no display ($display): status $status: $out"
done

[[ $failures -eq 0 ]] && echo "launcher in order"
exit $((failures > 0))
