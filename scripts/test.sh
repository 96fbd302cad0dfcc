#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the main
# build under CTest, then the stages: lint, the sanitizer builds, the bounded
# fuzz runs and the Debian package check.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# The run command configures the same folder without tests: switch them on
# again, and let CTest fail rather than pass when it finds none.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDADOVIZUD_BUILD_TESTS=ON -DDADOVIZUD_BUILD_BENCH=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 300 --no-tests=error

for stage in scripts/stages/*.sh; do
  [ -e "$stage" ] || continue
  echo "== $(basename "$stage")"
  bash "$stage"
done
echo "All tests passed."
