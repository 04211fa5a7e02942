#!/bin/sh
# The login screen's first frame against an empty Qt Widgets window's, and the memory each
# holds at that moment: both started in turn, several times, on a virtual display; prints
# the medians and their ratios. Usage: bench/startup.sh [runs]   (after ./test.sh or a build)
set -eu
cd "$(dirname "$0")/.."
runs=${1:-15}
build=build
display=:97

Xvfb $display -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1

results=$(mktemp)
for i in $(seq "$runs"); do
    DISPLAY=$display "$build/bench/bench_empty_window_first_frame" | sed 's/^/empty /' >>"$results"
    DISPLAY=$display "$build/bench/bench_zelmora_first_frame" "$build/Zelmora" | sed 's/^/zelmora /' >>"$results"
done

python3 - "$results" <<'PY'
import re, statistics, sys
rows = {"empty": [], "zelmora": []}
for line in open(sys.argv[1]):
    who, rest = line.split(" ", 1)
    values = dict(re.findall(r"(\w+)=([\d.]+)", rest))
    rows[who].append((float(values["first_frame_ms"]), float(values["rss_kib"])))
def medians(name):
    return (statistics.median(r[0] for r in rows[name]), statistics.median(r[1] for r in rows[name]))
empty, zelmora = medians("empty"), medians("zelmora")
print(f"runs: {len(rows['zelmora'])} each, interleaved")
print(f"empty window : first frame {empty[0]:7.1f} ms, memory {empty[1]/1024:6.1f} MiB")
print(f"Zelmora login: first frame {zelmora[0]:7.1f} ms, memory {zelmora[1]/1024:6.1f} MiB")
print(f"ratio        : time {zelmora[0]/empty[0]:.2f}x, memory {zelmora[1]/empty[1]:.2f}x")
PY
rm -f "$results"
