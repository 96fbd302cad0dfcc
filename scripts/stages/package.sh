#!/usr/bin/env bash
# Builds the Debian packages (the program, and the stand-in adapter on its
# own), unpacks them into a scratch root and checks what a newcomer would:
# the declared dependencies, the desktop entry and AppStream metadata, and
# that the installed program starts offscreen against the installed
# stand-in, writes its log and a diagnostics archive. The packages stay in
# build/package/.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-deps.sh

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDADOVIZUD_BUILD_TESTS=OFF -DDADOVIZUD_BUILD_BENCH=OFF >/dev/null
else
  cmake -S . -B build >/dev/null
fi
cmake --build build -j"$(nproc)" --target DaDovizud skins KdCloudAdapter Corvane
rm -rf build/package
(cd build && cpack -B package >/dev/null)
program_deb=$(ls build/package/dadovizud_*.deb)
adapter_deb=$(ls build/package/dadovizud-adapter-sim_*.deb)
echo "Packages: $program_deb $adapter_deb"

fail() {
  echo "package: $*" >&2
  exit 1
}

depends=$(dpkg-deb -f "$program_deb" Depends)
for needed in libqt6widgets6 libfontconfig1 libqrencode4 qt6-qpa-plugins fonts-wqy-microhei; do
  [[ "$depends" == *"$needed"* ]] || fail "the program's package does not depend on $needed"
done
if dpkg-deb -c "$program_deb" | grep -qE 'KdCloudAdapter|Corvane'; then
  fail "the program's package holds the stand-in adapter"
fi

scratch=$(mktemp -d /tmp/dadovizud-package.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg -x "$program_deb" "$root"
dpkg -x "$adapter_deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop "$root"/usr/share/dadovizud/*.desktop
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null ||
  appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

"$root/usr/bin/DaDovizud" --version | grep -q '^DaDovizud ' || fail "--version printed no version"

# The installed program, offscreen, against the installed stand-in on the
# fixed ports (held under the ports lock the tests share).
export XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch"
export DADOVIZUD_LOCK_DIR="$scratch" DADOVIZUD_DRIVE_C="$scratch/c" DADOVIZUD_DRIVE_D="$scratch/d"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$scratch/c"
run_installed() {
  "$root/usr/bin/KdCloudAdapter" --model PX10 --corvane --log-file "$scratch/adapter.log" &
  local adapter=$!
  # The stand-in notes "serving" once it has bound its port.
  for _ in $(seq 100); do
    grep -q 'NOTE serving' "$scratch/adapter.log" 2>/dev/null && break
    sleep 0.1
  done
  local status=0
  DADOVIZUD_SCREENSHOT_DIR="$scratch/shots" DADOVIZUD_STARTUP_REPORT=1 \
    timeout 60 "$root/usr/bin/DaDovizud" >"$scratch/program.out" 2>&1 || status=$?
  "$root/usr/bin/DaDovizud" --diagnostics "$scratch/diagnostics.zip" >/dev/null 2>&1 || status=$?
  kill "$adapter"
  wait "$adapter" 2>/dev/null || true
  return "$status"
}
export -f run_installed
export root scratch
flock /tmp/adapter_ports.lock bash -c run_installed || fail "the installed program failed: $(cat "$scratch/program.out")"

grep -qx painted "$scratch/program.out" || fail "the installed program painted nothing"
if grep -q 'No such signal' "$scratch/program.out"; then
  fail "Qt warned at start: $(grep 'No such signal' "$scratch/program.out")"
fi
ls "$scratch"/shots/*.png >/dev/null || fail "the installed program saved no pictures"
log="$scratch/state/dadovizud/dadovizud.log"
grep -q 'start: DaDovizud .*, model PX10' "$log" || fail "the log holds no start with the model"
grep -q 'end: DaDovizud' "$log" || fail "the log holds no end"
python3 - "$scratch/diagnostics.zip" <<'PY' || fail "the diagnostics archive is incomplete"
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
about = zipfile.ZipFile(sys.argv[1]).read("about.txt").decode()
assert "log.txt" in names, names
assert "model: PX10" in about and "adapter answers: yes" in about, about
PY
echo "The installed program starts, logs and writes its diagnostics."
