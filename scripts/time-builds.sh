#!/usr/bin/env bash
# Times a clean build of everything, without ccache, and the builds after a change to a gameplay source, to a
# gameplay header and to a test file, each with the number of units that it compiled and the slowest of them.
# Runs in build-timed/, which it wipes; JOBS (default 6) says how many compile at once.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build-timed
jobs=${JOBS:-6}
trap 'rm -rf "$folder"' EXIT
export CCACHE_DISABLE=1

# timed WHAT TARGET_SECONDS: TARGET_SECONDS "-" sets no target.
timed() {
    local start=$SECONDS since verdict log units slowest
    since=$(date +%s%N)
    log=$(ninja -C "$folder" -j "$jobs")
    local seconds=$((SECONDS - start))
    units=$(grep -c '\] Building CXX object' <<<"$log" || true)
    # .ninja_log: start and end in ms, the output's time in ns, the output; this build's outputs are the newer ones.
    slowest=$(awk -F'\t' -v since="$since" '$3 >= since && $4 ~ /\.o$/ { s = ($2 - $1) / 1000; if (s > m) { m = s; o = $4 } }
        END { sub(/.*\//, "", o); sub(/\.o$/, "", o); if (o != "") printf "%.0f s %s", m, o }' "$folder/.ninja_log")
    if [[ $2 == - ]]; then
        verdict=""
    elif ((seconds > $2)); then
        verdict="MISSED at most $2 s"
    else
        verdict="ok at most $2 s"
    fi
    printf '%-44s%6d s %5d units   slowest %-40s %s\n' "$1" "$seconds" "$units" "$slowest" "$verdict"
}

rm -rf "$folder"
cmake --preset release -B "$folder" >/dev/null
timed "Clean build, $jobs at once on $(nproc) cores" 600
touch src/gameplay/shooting/shooter.cpp
timed "After a change to a gameplay source" 15
touch src/gameplay/targets/target_object.h
timed "After a change to a gameplay header" -
touch tests/target_practice/menus/practice_menu_test.cpp
timed "After a change to a test file" -
