#!/usr/bin/env bash
# Runs the toolkit's tests under AddressSanitizer (with leak detection) and
# UndefinedBehaviorSanitizer: windows, controls and the messages posted to
# them, including payloads whose window is gone before delivery. Builds only
# the toolkit's test program, lightly optimised and with line tables only, in
# its own folder, since it needs the Qt parts the link stage leaves out.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=2
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
export QT_QPA_PLATFORM=offscreen
flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DDADOVIZUD_BUILD_UI=ON -DDADOVIZUD_BUILD_BENCH=OFF)

cmake -S . -B build-asan-ui -G Ninja -Wno-dev "${flags[@]}" -DDADOVIZUD_SANITIZE=address,undefined \
  -DCMAKE_CXX_FLAGS=-fno-sanitize-recover=undefined >/dev/null
cmake --build build-asan-ui -j"$jobs" --target toolkit_tests
ctest --test-dir build-asan-ui/tests/toolkit --output-on-failure -j"$jobs" --timeout 300
