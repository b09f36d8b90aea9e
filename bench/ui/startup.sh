#!/usr/bin/env bash
# Start-up time of the window program against a minimal Qt main window built
# with the same compiler, flags and Qt, empty and with a line of text (which
# makes it pay for the font set-up, as every window with words does): from
# the moment the process is spawned to the first paint of its main window,
# offscreen and on an X server (Xvfb). The window program runs every start-up
# step as a user's start does, the splash and its fixed second included, and
# its wall time is counted less that second: the window appears that long
# after the splash has gone. What it does within the second to ready the main
# window is counted in its processor time, not in its wall time. It starts
# with a new test, or with the test file given.
#
#   bash bench/ui/startup.sh [build-dir] [runs] [test.sdn]
#   STARTUP_WM=openbox bash bench/ui/startup.sh ...   (X figures under a window manager)
#   STARTUP_CPU=1 bash bench/ui/startup.sh ...        (every program on processor 1)
#   STARTUP_CPU=any bash bench/ui/startup.sh ...      (wherever the system puts them)
#
# Prints per platform, for the three programs, the wall time to the first
# paint and the processor time used by then (median and min), and the window
# program's ratios to both yardsticks (the target: at most 1.5). The programs
# take turns; still, on a machine busy with other work the wall times scatter,
# and the processor times are the steadier figure. Use an optimised build
# (Release or RelWithDebInfo) for figures that mean something.
#
# Where a start runs: on a virtual machine whose processors do not run at the
# same speed (seen here: one of two a third slower for minutes at a time), the
# processor a start lands on decides its time more than the program does, and
# the medians of programs that happened to land differently are not
# comparable. So by default every round starts the three programs on one
# processor, and the next round on the next one: each program is timed as
# often on each processor as the others. STARTUP_CPU=N keeps them all on
# processor N; STARTUP_CPU=any leaves them to the system. Held to one
# processor, the window program's helper threads share it with the program,
# which costs it, not the yardsticks.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
runs="${2:-30}"
test_file="${3:-}"
if [ -n "$test_file" ]; then
    test_file="$(cd "$(dirname "$test_file")" && pwd)/$(basename "$test_file")"
fi
bin="$build/bench/ui"
for program in startup_timer startup_probe minimal_window_probe; do
    if [ ! -x "$bin/$program" ]; then
        echo "missing $bin/$program: build startup_timer startup_probe minimal_window_probe" >&2
        exit 2
    fi
done

# Where the programs run (see above): the timer's option or a pinning
# command, and the words for the heading.
pin=() placement=()
case "${STARTUP_CPU:-}" in
"") placement=(--rotate-processors) where="each round on the next processor" ;;
any) where="wherever the system puts them" ;;
*) pin=(taskset -c "$STARTUP_CPU") where="on processor $STARTUP_CPU" ;;
esac

# The program keeps its settings in the working directory: a scratch one, so
# every start is a first start with the built-in settings.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
cd "$work"

report() { # platform
    # Three programs taking turns: the empty window, the window with a line
    # of text, the window program.
    "${pin[@]}" "$bin/startup_timer" --runs "$runs" --warmup 3 "${placement[@]}" \
        -- "$bin/minimal_window_probe" \
        -- "$bin/minimal_window_probe" --text \
        -- "$bin/startup_probe" ${test_file:+"$test_file"} 2>/dev/null |
        awk -v platform="$1" '
        # $1 program, runs N, shown_ms median X mean Y min Z max W,
        # cpu_ms median .. mean .. min .. max .., exited_ms ...
        { shown[NR] = $6; shownMin[NR] = $10; cpu[NR] = $15; cpuMin[NR] = $19 }
        END {
            name[1] = "minimal"; name[2] = "min+text"; name[3] = "quistra";
            fmt = "%-9s %-8s first paint: median %6.1f ms  min %6.1f   processor: median %6.1f ms  min %6.1f\n";
            for (i = 1; i <= 3; ++i)
                printf fmt, platform, name[i], shown[i], shownMin[i], cpu[i], cpuMin[i];
            for (i = 1; i <= 2; ++i)
                printf "%-9s quistra / %-8s first paint %.2f (min %.2f), processor %.2f (min %.2f)\n",
                       platform, name[i], shown[3] / shown[i], shownMin[3] / shownMin[i],
                       cpu[3] / cpu[i], cpuMin[3] / cpuMin[i];
        }'
}

if [ "${STARTUP_INSIDE_XVFB:-}" = 1 ]; then
    # The second half of a run: on the X server xvfb-run started for it,
    # under the window manager STARTUP_WM names, if any. Under one, the
    # window program pays for two windows being managed (the splash and the
    # main window), the yardsticks for one.
    platform=xvfb
    if [ -n "${STARTUP_WM:-}" ]; then
        "$STARTUP_WM" >/dev/null 2>&1 &
        wm=$!
        trap 'kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
        sleep 1
        platform="xvfb+wm"
    fi
    QT_QPA_PLATFORM=xcb report "$platform"
    exit 0
fi
echo "build: $build, $runs runs each after 3 warm-up runs${test_file:+, opening $test_file}, $where"
QT_QPA_PLATFORM=offscreen report offscreen
if command -v xvfb-run >/dev/null; then
    # One X server for both programs, as a desktop has.
    STARTUP_INSIDE_XVFB=1 xvfb-run -a -s '-screen 0 1280x800x24' \
        bash "$here/bench/ui/startup.sh" "$build" "$runs" ${test_file:+"$test_file"}
else
    echo "xvfb-run not found: install xvfb for the X server figures" >&2
fi
