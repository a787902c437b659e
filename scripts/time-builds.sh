#!/usr/bin/env bash
# Times a clean build of everything, without ccache, and one after a change to a gameplay source.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build-timed
trap 'rm -rf "$folder"' EXIT
export CCACHE_DISABLE=1

# timed WHAT TARGET_SECONDS
timed() {
    local start=$SECONDS verdict=ok
    ninja -C "$folder" >/dev/null
    local seconds=$((SECONDS - start))
    ((seconds <= $2)) || verdict=MISSED
    printf '%-46s%8d s   %-16s%s\n' "$1" "$seconds" "at most $2" "$verdict"
}

rm -rf "$folder"
cmake --preset release -B "$folder" >/dev/null
timed "Clean build on $(nproc) cores" 600
touch src/gameplay/shooting/shooter.cpp
timed "Build after a change to a gameplay source" 15
