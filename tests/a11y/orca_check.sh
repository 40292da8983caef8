#!/usr/bin/env bash
# Plays the game and the editor with the Orca screen reader, headless, and
# checks what Orca speaks. Orca talks to a private speech-dispatcher whose
# only output module writes each utterance as a line of text into a file
# instead of sounding it; orca_check.py presses keys with xdotool and reads
# that file.
# Usage: orca_check.sh PRISM_BINARY PEDIT_BINARY LEVEL_FILE [LANGUAGE]
# Exits 77 (skipped) where the display, Orca or speech-dispatcher are missing.
# With ORCA_CHECK_KEEP=folder the spoken lines and the logs stay there;
# ORCA_CHECK_LAYOUT=laptop runs Orca with Caps Lock as its modifier.
set -uo pipefail

prism=$(realpath "${1:?the Prism binary}")
pedit=$(realpath "${2:?the PEdit binary}")
levels=${3:?the level file}
language=${4:-de}
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIPPED: $*"; exit 77; }
for tool in Xvfb dbus-run-session xdotool orca speech-dispatcher /usr/libexec/at-spi-bus-launcher \
    /usr/lib/speech-dispatcher-modules/sd_generic; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/install-deps.sh)"
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed (scripts/install-deps.sh)"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; [[ -n "${ORCA_CHECK_KEEP:-}" ]] && cp -r "$work/." "$ORCA_CHECK_KEEP/"; rm -rf "$work"' EXIT
mkdir -p "$work/play" "$work/config/speech-dispatcher/modules" "$work/data" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
cp "$levels" "$work/play/prism.dat"
for help in prism.hlp prism_en.hlp pedit.hlp pedit_en.hlp; do
  [[ -f "$(dirname "$levels")/$help" ]] && cp "$(dirname "$levels")/$help" "$work/play/"
done

# The text-logging voice: every utterance one line of spoken.txt.
cat > "$work/config/speech-dispatcher/modules/textlog.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $work/spoken.txt"
GenericCmdDependency "printf"
GenericRecodeFallback "?"
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en"
DefaultVoice "de"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
CONF
cat > "$work/config/speech-dispatcher/speechd.conf" <<CONF
LogLevel 2
LogDir "$work"
DefaultVolume 100
AudioOutputMethod "libao"
AddModule "textlog" "sd_generic" "textlog.conf"
DefaultModule textlog
DefaultLanguage "$language"
CONF
touch "$work/spoken.txt"
# Orca's laptop layout, where Caps Lock is its modifier instead of Insert.
layout=${ORCA_CHECK_LAYOUT:-desktop}
if [[ $layout == laptop ]]; then
  mkdir -p "$work/data/orca"
  cat > "$work/data/orca/user-settings.conf" <<CONF
{"general": {"keyboardLayout": 2, "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"]},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
CONF
fi
export ORCA_CHECK_LAYOUT=$layout
# libao's silent driver: the voice never sounds, and no sound device is needed.
echo "default_driver=null" > "$work/home/.libao"

# A free display number, told by Xvfb itself; -noreset, as xdotool's short
# visits would otherwise start the server over when it is the last to leave.
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset > "$work/display" 2>/dev/null &
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || skip "no virtual display could be started"
export DISPLAY=":$(head -n1 "$work/display")"

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
export SPEECHD_ADDRESS="unix_socket:$work/runtime/speechd.sock"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 GTK_A11Y=atspi
export LANGUAGE="$language" LANG=C.UTF-8 LC_ALL=C.UTF-8
# Everything started inside the session is stopped by its own id when the
# check ends, whatever its outcome: speech-dispatcher's voice modules are its
# children and would outlive it, so they go first.
dbus-run-session -- bash -c '
  work=$1
  started=()
  stop() {
    local pid child
    for pid in "${started[@]}"; do
      for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do kill "$child" 2>/dev/null; done
      kill "$pid" 2>/dev/null
    done
    for pid in "${started[@]}"; do wait "$pid" 2>/dev/null; done
  }
  trap stop EXIT
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  started+=($!)
  sleep 1
  speech-dispatcher -s -t 0 -C "$work/config/speech-dispatcher" -S "$work/runtime/speechd.sock" \
    -m /usr/lib/speech-dispatcher-modules > "$work/speechd.out" 2>&1 &
  started+=($!)
  for _ in $(seq 50); do [[ -S "$work/runtime/speechd.sock" ]] && break; sleep 0.2; done
  orca --replace > "$work/orca.out" 2>&1 &
  started=($! "${started[@]}")
  /usr/bin/python3 "$2/orca_check.py" "$work" "$3" "$4" "$5"
' check "$work" "$here" "$prism" "$pedit" "$language"
