#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (no recovery: the first report ends the test that made it) in a folder of
# its own, and runs it offscreen. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PRISM_SANITIZE_BUILD_DIR:-build-sanitize}
# -O1: quicker to build than -O2 on a small machine, and far quicker to run than -O0.
cmake -S . -B "$build" -DPRISM_WERROR=ON -DPRISM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g"
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan.supp:print_suppressions=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
