#!/bin/sh
# Runs every fuzz target for SECONDS each, one after the other, each from its seed inputs, and
# prints the executions per target. Builds the targets with clang in build-fuzz/ when needed.
# New inputs the fuzzer keeps go to build-fuzz/corpus/, findings to build-fuzz/findings/: copy a
# finding into fuzz/regressions/<target>/ with its fix so the replay test keeps it.
set -eu
cd "$(dirname "$0")/.."

if [ $# -ne 1 ]; then
    echo "usage: fuzz/run.sh SECONDS" >&2
    exit 2
fi
seconds=$1
build=build-fuzz

if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZELMORA_FUZZ=ON
fi
cmake --build "$build" --target zelmora_fuzz_targets

status=0
summary=""
for target in "$build"/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    corpus=$build/corpus/$name
    findings=$build/findings/$name
    mkdir -p "$corpus" "$findings"
    log=$build/findings/$name.log
    echo "== $name: $seconds s"
    # A reader that takes seconds over one small input is as good as hung.
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$name" >"$log" 2>&1; then
        result=ok
    else
        result="FINDING (see $log and $findings/)"
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    summary="$summary$name: ${runs:-?} executions in $seconds s, $result
"
done
printf '\n%s' "$summary"
exit $status
