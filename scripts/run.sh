#!/usr/bin/env bash
# Sets everything up and starts the program: on the shipped season (build/golazium), or on the season
# folder given. A season of the repository's seasons/ is played in a copy under build/saisons/, made once.
# Builds all that `cmake --install build` and `cpack` need, so that both work right after.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --target golazium-installable
if [ $# -eq 0 ]; then
  exec "$root/build/golazium"
fi

folder="$(realpath "$1")"
case "$folder" in
  "$root/seasons/"*)
    copy="$root/build/saisons/$(basename "$folder")"
    if [ ! -e "$copy/CLASSE" ]; then
      mkdir -p "$root/build/saisons"
      rm -rf "$copy"
      cp -a "$folder" "$copy"
    fi
    folder="$copy"
    ;;
esac
exec "$root/build/golazium" "$folder"
