#!/usr/bin/env bash
# Sets everything up, builds and runs the whole test suite headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${GOLAZIUM_BUILD_DIR:-$root/build}"
# GOLAZIUM_WERROR=ON turns every compiler warning into an error (CI sets it).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOLAZIUM_WERROR="${GOLAZIUM_WERROR:-OFF}"
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j "$(nproc)"
