#!/usr/bin/env bash
# Builds the ZeroMQ library the program links: Debian 12's own source release
# (4.3.4, checked against its SHA-256), as a static archive with only what the
# program speaks (TCP request/reply and push/pull). Debian's shared library
# also brings in its security (libsodium, Kerberos) and multicast (PGM, NORM)
# libraries, which every start of the program would load for nothing.
# Installs into $DADOVIZUD_ZMQ_PREFIX (default /opt/dadovizud/libzmq-4.3.4);
# does nothing when it is there already. Without it, CMake takes the system's
# shared library instead.
set -euo pipefail

prefix=${DADOVIZUD_ZMQ_PREFIX:-/opt/dadovizud/libzmq-4.3.4}
if [ -f "$prefix/lib/libzmq.a" ] && [ -f "$prefix/lib/cmake/ZeroMQ/ZeroMQConfig.cmake" ]; then
  exit 0
fi

url=http://deb.debian.org/debian/pool/main/z/zeromq3/zeromq3_4.3.4.orig.tar.gz
sha256=0ff5a531c9ffaf0dfdc7dc78d13d1383088f454896d252934c429b2554d10559

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
curl -fsSL --retry 3 -o "$work/zeromq.tar.gz" "$url"
echo "$sha256  $work/zeromq.tar.gz" | sha256sum -c --quiet -
tar -xzf "$work/zeromq.tar.gz" -C "$work"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
cmake --no-warn-unused-cli -S "$work/libzmq-4.3.4" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
  -DBUILD_SHARED=OFF -DBUILD_STATIC=ON -DBUILD_TESTS=OFF -DWITH_PERF_TOOL=OFF \
  -DWITH_DOCS=OFF -DWITH_DOC=OFF -DENABLE_CPACK=OFF -DENABLE_PRECOMPILED=OFF \
  -DWITH_LIBSODIUM=OFF -DENABLE_CURVE=OFF -DWITH_LIBBSD=OFF -DWITH_TLS=OFF -DENABLE_WS=OFF \
  -DENABLE_DRAFTS=OFF -DWITH_OPENPGM=OFF -DWITH_NORM=OFF -DWITH_VMCI=OFF >/dev/null
cmake --build "$work/build" -j"$(nproc)" >/dev/null
$SUDO cmake --install "$work/build" >/dev/null
