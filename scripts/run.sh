#!/usr/bin/env bash
# Sets everything up and starts the program: on the shipped season (build/golazium), or on the season
# folder given. A season of the repository's seasons/ is played in a copy under build/saisons/, made once.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -eq 0 ]; then
  cmake --build "$root/build" --target golazium
  exec "$root/build/golazium"
fi

cmake --build "$root/build" --target golazium golazium-saison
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
# The program's data directory is its own folder: a copy of it goes into the season folder.
"$root/build/golazium-saison" installer "$folder"
exec "$folder/golazium"
