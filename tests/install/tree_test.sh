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

# A manual page per language: German where man looks by default, English
# where it looks for an English desktop.
for page in prismatika prismatika-editor; do
  for language in de en; do
    dir=man6 title=BESCHREIBUNG
    [[ $language == en ]] && dir=en/man6 title=DESCRIPTION
    path=$prefix/share/man/$dir/$page.6.gz
    if [[ ! -f $path ]]; then fail "man page $page(6) in $language missing"; continue; fi
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$path" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man --warnings $page ($language): $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$path" 2>/dev/null)
    grep -q "$title" <<<"$text" || fail "man page $page ($language) lacks $title"
    [[ $language == de ]] && grep -q "DESCRIPTION" <<<"$text" && fail "the German page $page holds English"
  done
done
# Which page man picks for a desktop's language. man-db reads the locale and,
# where the locale is C, LANGUAGE; a locale that is not generated counts as C,
# so each is tried only where this system has it. Where locale and LANGUAGE
# name different languages, man-db follows the locale, and nothing is pinned.
have_locale() { [[ $1 == C.UTF-8 ]] || locale -a 2>/dev/null | grep -qix "${1/UTF-8/utf8}"; }
for setting in "C.UTF-8::de" "C.UTF-8:en:en" "C.UTF-8:de:de" "C.UTF-8:fr:de" "de_DE.UTF-8::de" "en_US.UTF-8::en" \
               "fr_FR.UTF-8::de"; do
  IFS=: read -r locale languages expected <<<"$setting"
  have_locale "$locale" || continue
  dir=man6
  [[ $expected == en ]] && dir=en/man6
  for page in prismatika prismatika-editor; do
    found=$(env -u LC_MESSAGES -u LANG LC_ALL=$locale LANGUAGE=$languages MANPATH=$prefix/share/man \
            man -w "$page" 2>&1)
    # The German page stands in man6 and, the same file, in de/man6.
    [[ $found == "$prefix/share/man/$dir/$page.6.gz" ||
       ( $expected == de && $found == "$prefix/share/man/de/man6/$page.6.gz" ) ]] ||
      fail "man -w $page with LC_ALL=$locale LANGUAGE=$languages: $found, not the ${expected} page"
  done
done

[[ -f $prefix/share/doc/prismatika/copyright ]] || fail "copyright file missing"

# The installed commands answer without a display, in the language asked for.
for program in prismatika prismatika-editor; do
  for language in de en; do
    run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 LANGUAGE=$language "$prefix/bin/$program" "$@" 2>&1; }
    usage="Aufruf: $program" unknown="Unbekannte Option »--farbig«"
    [[ $language == en ]] && usage="Usage: $program" unknown="Unknown option '--farbig'"
    out=$(run --version)
    [[ $? -eq 0 && $out == Prismatika* ]] || fail "$program --version ($language): $out"
    out=$(run --help)
    [[ $? -eq 0 && $out == *"$usage"* && $out == *".local/share/prismatika"* ]] || fail "$program --help ($language): $out"
    out=$(run --farbig)
    [[ $? -eq 2 && $out == *"$unknown"* ]] || fail "$program --farbig ($language): $out"
  done
done

[[ $failures -eq 0 ]] && echo "installed tree in order"
exit $((failures > 0))
