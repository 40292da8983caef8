#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test. The settings
# are the "test" presets of CMakePresets.json; PRISM_BUILD_DIR only moves the
# folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${PRISM_BUILD_DIR:-build}
cmake --preset test -B "$build"
cmake --build "$build" --parallel "$(nproc)"
ctest --preset test --test-dir "$build" --parallel "$(nproc)"
