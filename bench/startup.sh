#!/usr/bin/env bash
# Start-up of the program against a bare Qt Widgets window built the same way: the time from the
# start of the process to its first frame on the display (the idle console, applause excluded)
# and the peak resident memory, each program run alternately, medians and spreads, two ratios.
#
#   bench/startup.sh [--xvfb] [--runs N] [BUILD_DIR]      (BUILD_DIR: build/ by default)
#
# Builds nothing: BUILD_DIR must hold the benchmarks (golazium-startup-probe, golazium-bare-window,
# golazium-startup-run). Offscreen by default; --xvfb runs both under a display server of its own.
# The program works on a scratch copy of the shipped season: the user's data is never touched.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs=20
xvfb=0
build=""
while (($#)); do
    case "$1" in
    --xvfb) xvfb=1 ;;
    --runs)
        runs="$2"
        shift
        ;;
    -h | --help)
        sed -n '2,10p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *) build="$1" ;;
    esac
    shift
done
build="$(cd "${build:-$here/../build}" && pwd)"
season="$here/../season"
probe="$build/bench/golazium-startup-probe"
bare="$build/bench/golazium-bare-window"
runner="$build/bench/golazium-startup-run"
for f in "$probe" "$bare" "$runner"; do
    [[ -x "$f" ]] || {
        echo "missing $f: build the benchmarks first (cmake --build $build)" >&2
        exit 1
    }
done
# A season beside the probe would be its data directory (the program's own folder wins).
if [[ -e "$build/bench/CLASSE" ]]; then
    echo "$build/bench holds a season: the probe would run on it; move it away first" >&2
    exit 1
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/golazium-startup.XXXXXX")"
xpid=""
cleanup() {
    [[ -n "$xpid" ]] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if ((xvfb)); then
    command -v Xvfb >/dev/null || {
        echo "Xvfb is not installed (Debian package xvfb)" >&2
        exit 1
    }
    display=""
    for n in $(seq 90 140); do
        [[ -e "/tmp/.X$n-lock" || -e "/tmp/.X11-unix/X$n" ]] && continue
        display=":$n"
        break
    done
    [[ -n "$display" ]] || {
        echo "no free display number" >&2
        exit 1
    }
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    xpid=$!
    for _ in $(seq 100); do
        [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break
        sleep 0.05
    done
    export DISPLAY="$display" QT_QPA_PLATFORM=xcb
    platform="Xvfb $display"
else
    export QT_QPA_PLATFORM=offscreen
    platform="offscreen"
fi

# A fresh copy of the shipped season for every run, as the per-user data directory.
fresh_season() {
    rm -rf "$scratch/data"
    mkdir -p "$scratch/data/golazium"
    cp -p "$season"/* "$scratch/data/golazium/"
}
run_probe() {
    fresh_season
    XDG_DATA_HOME="$scratch/data" "$runner" "$probe" 2>>"$scratch/stderr.log"
}
run_bare() {
    "$runner" "$bare" 2>>"$scratch/stderr.log"
}

# One run of each first, not counted: libraries and fonts come from the page cache afterwards.
run_probe >/dev/null
run_bare >/dev/null
for ((i = 0; i < runs; i++)); do
    run_probe >>"$scratch/probe"
    run_bare >>"$scratch/bare"
done

echo "Start-up, $runs runs of each, alternately ($platform)"
awk '
    function median(a, n) { return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    function sorted(a, n,    i, j, t) {
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    }
    function row(label, a, n, scale) {
        sorted(a, n)
        m[label] = median(a, n) / scale
        printf "%-32s %9.1f %9.1f %9.1f %9.1f\n", label, m[label], a[1] / scale, a[n] / scale,
               (a[int(n * 3 / 4) + 1] - a[int(n / 4) + 1]) / scale
    }
    FNR == 1 { f++ }
    f == 1 { pt[++np] = $1; pm[np] = $2 }
    f == 2 { bt[++nb] = $1; bm[nb] = $2 }
    END {
        printf "%-32s %9s %9s %9s %9s\n", "", "median", "min", "max", "IQR"
        row("program, first frame (ms)", pt, np, 1)
        row("bare window, first frame (ms)", bt, nb, 1)
        row("program, peak RSS (MB)", pm, np, 1024)
        row("bare window, peak RSS (MB)", bm, nb, 1024)
        printf "time ratio %.2fx (target 1.2x), peak RSS ratio %.2fx (target 1.15x)\n",
               m["program, first frame (ms)"] / m["bare window, first frame (ms)"],
               m["program, peak RSS (MB)"] / m["bare window, peak RSS (MB)"]
    }' "$scratch/probe" "$scratch/bare"
