#!/bin/sh
# Builds the unit tests for 64-bit ARM, where long double is not the 80-bit format and the
# software extended type is in use, and runs them under the user-mode emulator.
#
# usage: tools/cross-aarch64.sh [build directory, default build-aarch64] [test program arguments...]
# Installs the cross compiler, the emulator and the GoogleTest sources with apt-get when missing.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-aarch64"}
[ $# -gt 0 ] && shift

missing=""
command -v aarch64-linux-gnu-g++ >/dev/null 2>&1 || missing="$missing g++-aarch64-linux-gnu"
command -v qemu-aarch64 >/dev/null 2>&1 || command -v qemu-aarch64-static >/dev/null 2>&1 ||
    missing="$missing qemu-user"
[ -f /usr/src/googletest/CMakeLists.txt ] || missing="$missing googletest"
command -v ninja >/dev/null 2>&1 || missing="$missing ninja-build"
if [ -n "$missing" ]; then
    echo "installing:$missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi
qemu=$(command -v qemu-aarch64 || command -v qemu-aarch64-static)

start=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTORVEX_BUNDLED_GTEST=ON -DTORVEX_BENCH=OFF -DTORVEX_TOOLS=OFF -DTORVEX_FUZZ=OFF
cmake --build "$build" --target torvex_tests
built=$(date +%s)

status=0
"$qemu" -L /usr/aarch64-linux-gnu "$build/tests/torvex_tests" "$@" || status=$?
done_at=$(date +%s)
echo "aarch64: configure and build $((built - start)) s, tests under emulation $((done_at - built)) s"
exit $status
