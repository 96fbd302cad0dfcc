#!/usr/bin/env bash
# Runs the whole test suite (toolkit, windows, link, platform, the stand-in
# and the start-up tests, offscreen) under AddressSanitizer with leak
# detection and UndefinedBehaviorSanitizer. Builds lightly optimised with line
# tables only, in a folder of its own, without the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=2
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/stages/lsan-suppressions.txt"
export QT_QPA_PLATFORM=offscreen
flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DDADOVIZUD_BUILD_UI=ON
  -DDADOVIZUD_BUILD_TESTS=ON -DDADOVIZUD_BUILD_BENCH=OFF)

cmake -S . -B build-asan-ui -G Ninja -Wno-dev "${flags[@]}" -DDADOVIZUD_SANITIZE=address,undefined \
  -DCMAKE_CXX_FLAGS=-fno-sanitize-recover=undefined >/dev/null
cmake --build build-asan-ui -j"$jobs"
# AddressSanitizer handles the fatal signals and keeps its own alternate
# signal stack, so the crash report tests run in the main stage only.
ctest --test-dir build-asan-ui --output-on-failure -j"$jobs" --timeout 300 --no-tests=error \
  -E '^(CrashDumpTest|ThreadSignalStack)\.'

