#!/usr/bin/env bash
# Builds the skin builder's libFuzzer target with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, the toolkit instrumented for coverage) and runs
# it for a bounded time; a crash, a leak or a sanitizer report fails the stage
# and leaves the input that caused it in the build folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build-fuzz
seconds=${FUZZ_SECONDS:-60}
fuzzer=fuzzdialogbuilder

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDADOVIZUD_BUILD_FUZZ=ON -DDADOVIZUD_BUILD_TESTS=OFF -DDADOVIZUD_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j2 --target "$fuzzer"

corpus="$build/corpus/$fuzzer"
mkdir -p "$corpus"
echo "-- $fuzzer (${seconds} s)"
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=fuzz/toolkit/lsan.supp "$build/bin/$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -artifact_prefix="$build/$fuzzer-" -print_final_stats=1 "$corpus" "fuzz/toolkit/seeds/$fuzzer" \
  2>"$build/$fuzzer.log" \
  || { tail -n 40 "$build/$fuzzer.log"; echo "$fuzzer found a fault" >&2; exit 1; }
grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)' "$build/$fuzzer.log" | tail -n 1 || true
echo "fuzz-toolkit: the skin builder ran ${seconds} s without a fault"
