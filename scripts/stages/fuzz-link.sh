#!/usr/bin/env bash
# Builds the adapter link's libFuzzer targets with clang and runs each for a
# bounded time; a crash, a leak or a sanitizer report fails the stage and
# leaves the input that caused it in the build folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build-fuzz-link
seconds=${FUZZ_SECONDS:-30}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
  -DDADOVIZUD_BUILD_FUZZ=ON -DDADOVIZUD_BUILD_UI=OFF -DDADOVIZUD_BUILD_TESTS=OFF -DDADOVIZUD_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null

fuzzers=()
for source in fuzz/link/Fuzz*.cpp; do
  name=$(basename "$source" .cpp)
  fuzzers+=("${name,,}")
done
cmake --build "$build" -j2 --target "${fuzzers[@]}"

for fuzzer in "${fuzzers[@]}"; do
  echo "-- $fuzzer (${seconds} s)"
  corpus="$build/corpus/$fuzzer"
  mkdir -p "$corpus"
  "$build/bin/$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -artifact_prefix="$build/$fuzzer-" -print_final_stats=1 "$corpus" "fuzz/link/seeds/$fuzzer" \
    2>"$build/$fuzzer.log" \
    || { tail -n 40 "$build/$fuzzer.log"; echo "$fuzzer found a fault" >&2; exit 1; }
  grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)' "$build/$fuzzer.log" | tail -n 1 || true
done
echo "fuzz-link: every fuzzer ran ${seconds} s without a fault"
