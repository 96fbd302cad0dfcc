#!/usr/bin/env bash
# Lint: clang-tidy with the short list of checks in .clang-tidy over the
# program's sources (not tests or benchmarks), on the main build's compile
# commands, and clang-format's verdict on every C++ file the project holds.
set -euo pipefail
cd "$(dirname "$0")/../.."

git ls-files '*.cpp' '*.h' | grep -v '^skins/src/' | xargs clang-format --dry-run -Werror

sources=$(git ls-files '*.cpp' | grep -E '^(app|ui|toolkit|link|platform|qrencode|tools|skins)/')
# shellcheck disable=SC2086
run-clang-tidy -quiet -p build -j "$(nproc)" $sources >build/lint.log 2>&1 || {
  grep -E 'warning:|error:' build/lint.log | sort -u | head -n 60
  echo "clang-tidy found faults (whole log: build/lint.log)"
  exit 1
}
