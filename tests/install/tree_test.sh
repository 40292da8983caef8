#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a player would get:
# the commands, the shipped files, validated menu entries and metadata, icons
# of the right pixel sizes and manual pages that render without warnings.
# Usage: tree_test.sh BUILD_DIR SOURCE_DIR APP_ID
set -uo pipefail
build=$1 source=$2 app_id=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"${PRISM_CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

for program in prismatika prismatika-editor; do
  [[ -x $prefix/bin/$program ]] || fail "bin/$program missing or not executable"
done
for file in prism.dat prism.hlp pedit.hlp prism_en.hlp pedit_en.hlp; do
  cmp -s "$source/data/$file" "$prefix/share/prismatika/$file" || fail "share/prismatika/$file differs from data/$file"
done

for entry in "$app_id.desktop" "$app_id.Editor.desktop"; do
  path=$prefix/share/applications/$entry
  if [[ ! -f $path ]]; then fail "menu entry $entry missing"; continue; fi
  out=$(desktop-file-validate "$path" 2>&1) || fail "desktop-file-validate $entry: $out"
  icon=$(sed -n 's/^Icon=//p' "$path")
  [[ -f $prefix/share/icons/hicolor/48x48/apps/$icon.png ]] || fail "$entry names icon $icon, not installed"
  exec_name=$(sed -n 's/^Exec=//p' "$path")
  [[ -x $prefix/bin/$exec_name ]] || fail "$entry starts $exec_name, not installed"
done

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if [[ -f $metainfo ]]; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  grep -q '<release version="[0-9.]*"' "$metainfo" || fail "metainfo has no release"
  grep -q 'xml:lang="de"' "$metainfo" || fail "metainfo has no German text"
else
  fail "metainfo missing"
fi

for side in 16 22 24 32 48 64 128 256; do
  for icon in prismatika prismatika-editor; do
    path=$prefix/share/icons/hicolor/${side}x${side}/apps/$icon.png
    info=$(file -b "$path" 2>&1)
    [[ $info == "PNG image data, $side x $side, 8-bit/color RGBA"* ]] || fail "$path: $info"
  done
done

for page in prismatika prismatika-editor; do
  path=$prefix/share/man/man6/$page.6.gz
  if [[ ! -f $path ]]; then fail "man page $page(6) missing"; continue; fi
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$path" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man --warnings $page: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$path" 2>/dev/null)
  grep -q "ENGLISH" <<<"$text" && grep -q "BESCHREIBUNG" <<<"$text" || fail "man page $page lacks its German or English part"
done

[[ -f $prefix/share/doc/prismatika/copyright ]] || fail "copyright file missing"

# The installed commands answer without a display.
for program in prismatika prismatika-editor; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version 2>&1)
  [[ $? -eq 0 && $out == Prismatika* ]] || fail "$program --version: $out"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --help 2>&1)
  [[ $? -eq 0 && $out == *"Aufruf: $program"* && $out == *".local/share/prismatika"* ]] || fail "$program --help: $out"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --farbig 2>&1)
  [[ $? -eq 2 && $out == *"Unbekannte Option »--farbig«"* ]] || fail "$program --farbig: $out"
done

[[ $failures -eq 0 ]] && echo "installed tree in order"
exit $((failures > 0))
