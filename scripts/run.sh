#!/usr/bin/env bash
# Builds the program and runs it against the stand-in adapter (and the CNC
# stand-in). Both stand-ins stop when the program ends. Arguments are passed
# to the program (for example a model: PX10, PX20, Normal).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDADOVIZUD_BUILD_TESTS=OFF -DDADOVIZUD_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"

bin=build/bin
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT INT TERM

if [ -x "$bin/KdCloudAdapter" ]; then
  "$bin/KdCloudAdapter" --corvane --log-file build/adapter-sim.log &
  pids+=($!)
  echo "The stand-in adapter runs; its log: build/adapter-sim.log"
else
  echo "The stand-in adapter is not built yet; starting the program alone."
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shots=$(mktemp -d /tmp/dadovizud-shots.XXXXXX)
  echo "No display here: running the program offscreen for a few seconds."
  QT_QPA_PLATFORM=offscreen DADOVIZUD_SCREENSHOT_DIR="$shots" \
    timeout 12 "$bin/DaDovizud" "$@" || true
  echo "Pictures of its windows: $shots"
  ls "$shots"
else
  "$bin/DaDovizud" "$@"
fi
