#!/bin/sh
# Builds the fuzz targets in build-fuzz and runs each one for SECONDS (default 60) on a corpus
# seeded from the shipped season. Crashes land in build-fuzz/artifacts/<target>/.
#   fuzz/run.sh [SECONDS] [TARGET...]
set -eu

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-"fuzz_record fuzz_layouts fuzz_change_records fuzz_recovery"}

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -G Ninja -DGOLAZIUM_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOLAZIUM_WERROR="${GOLAZIUM_WERROR:-OFF}" >/dev/null
cmake --build "$build" --target $targets

status=0
for target in $targets; do
    corpus="$build/corpus/$target"
    artifacts="$build/artifacts/$target"
    mkdir -p "$corpus" "$artifacts"
    # The record files only: the sounds would make every run slow and reach no other code.
    for f in "$root"/season/*; do
        case "$f" in *.wav) ;; *) cp "$f" "$corpus"/ ;; esac
    done
    # Inputs that once found a fault stay in the corpus, so each run tries them first.
    if [ -d "$root/fuzz/seeds/$target" ]; then
        cp "$root/fuzz/seeds/$target"/* "$corpus"/
    fi
    echo "== $target: $seconds s"
    "$build/fuzz/$target" -max_len=65536 -max_total_time="$seconds" -print_final_stats=1 \
        -dict="$root/fuzz/record.dict" -artifact_prefix="$artifacts/" "$corpus" || status=$?
done
exit $status
