#!/usr/bin/env bash
# Runs the tests of the threads that hand messages over (listener, channel)
# under ThreadSanitizer; the whole suite runs under AddressSanitizer in
# sanitize-all.sh. Builds only the test program it runs, lightly optimised
# and with line tables only, to keep the stage short.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=2
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/link/threads/tsan.supp"
flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DDADOVIZUD_BUILD_UI=OFF -DDADOVIZUD_BUILD_BENCH=OFF)

# The system's shared ZeroMQ, not the lean static one: linked into the test
# uninstrumented, ZeroMQ's own lock-free hand-over between its threads looks
# like a race to the sanitizer; as a shared library it stays out of the way.
cmake -S . -B build-tsan -G Ninja -Wno-dev "${flags[@]}" -DDADOVIZUD_SANITIZE=thread \
  -DDADOVIZUD_ZMQ_PREFIX=/nonexistent >/dev/null
cmake --build build-tsan -j"$jobs" --target link_thread_tests
ctest --test-dir build-tsan/tests/link/threads --output-on-failure -j"$jobs" --timeout 300 \
  -R '^(KdZmqReceive|ListenerTable|AdapterRequestChannel)\.'
