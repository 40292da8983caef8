#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (no recovery: the first report ends the test that made it) in a folder of
# its own, and runs it offscreen. Any report fails the run. The settings and
# the sanitizers' options are the "sanitize" presets of CMakePresets.json
# (-O1: quicker to build than -O2 on a small machine, and far quicker to run
# than -O0); PRISM_SANITIZE_BUILD_DIR only moves the folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PRISM_SANITIZE_BUILD_DIR:-build-sanitize}
cmake --preset sanitize -B "$build"
cmake --build "$build" --parallel "$(nproc)"
ctest --preset sanitize --test-dir "$build" --parallel "$(nproc)"
