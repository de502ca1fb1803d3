#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds the program and its tests,
# and runs the whole suite twice: a normal build in build/, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/, which fails
# on any report. scripts/run.sh keeps its own build, so neither rebuilds the other's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
jobs="$(nproc)"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVREL_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
