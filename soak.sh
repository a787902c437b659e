#!/usr/bin/env bash
# The long trials of docs/testing.md: ./soak.sh [play|kills|drawing|folder|fuzz|suite [AMOUNT]]. JOBS limits the cores used.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

jobs=${JOBS:-$(nproc)}
results=build/soak

# logged NAME COMMAND...: shows a trial's summary, or the end of its log if it fails.
logged() {
    local log=$results/$1.log
    shift
    if "$@" >"$log" 2>&1; then
        echo "$log: $(grep -aE '^Played|kills cut|^Done' "$log" || echo passed)"
    else
        tail -n 40 "$log"
        echo "$log: FAILED"
        return 1
    fi
}

# in_parallel FUNCTION: calls it with each line of the input.
in_parallel() {
    export results
    export -f logged "$1"
    xargs -P "$jobs" -n 1 bash -c "$1 \$0"
}

play_seed() {
    SOAK_FIRST_SEED=$1 SOAK_SEEDS=1 SOAK_SECONDS=600 \
        logged "play-$1" build-sanitize/test-bin/robustness_tests --gtest_filter='RandomPlay.*'
}

play() {
    build sanitize -j "$jobs" robustness_tests
    seq $(((${1:-600} + 9) / 10)) | in_parallel play_seed
}

kills() {
    build release -j "$jobs" robustness_tests
    # The kill trial of target practice runs up to six games at once.
    SOAK_KILLS=${1:-1000} SOAK_JOBS=$((jobs < 6 ? jobs : 6)) \
        logged kills build/test-bin/robustness_tests --gtest_filter='*ThroughAKill*'
}

drawing() {
    build release -j "$jobs" robustness_tests
    SOAK_DRAWN_SECONDS=${1:-120} logged drawing build/test-bin/robustness_tests --gtest_filter='Drawing.*'
}

folder_trial() {
    logged "folder-$1" build-sanitize/test-bin/robustness_tests --gtest_filter="DataFolder.$1" --gtest_repeat="$rounds"
}

folder() {
    build sanitize -j "$jobs" robustness_tests marrowvane-drive
    export rounds=${1:-3}
    build-sanitize/test-bin/robustness_tests --gtest_list_tests --gtest_filter='DataFolder.*' |
        sed -n 's/^  //p' | in_parallel folder_trial
}

fuzz_reader() {
    cp -r "$scratch/played" "$scratch/$1"
    mkdir -p "$results/corpus-$1"
    logged "fuzz-$1" build/marrowvane-fuzz "$scratch/$1" "$1" "$results/corpus-$1" -seed=1 -max_total_time="$seconds" \
        -max_len=262144 -entropic_scale_per_exec_time=1 -timeout=20 -rss_limit_mb=768 -malloc_limit_mb=128 -artifact_prefix="$results/$1-"
}

fuzz() {
    build release -j "$jobs" marrowvane-fuzz
    export seconds=${1:-300} scratch
    # In memory, since each input is written and synced as a file.
    scratch=$(mktemp -d -p /dev/shm)
    trap 'rm -rf "$scratch"' EXIT
    echo 'monkey 60 1' | logged played build/marrowvane-drive --data-dir "$scratch/played"
    build/marrowvane-fuzz | in_parallel fuzz_reader
}

suite() {
    build sanitize -j "$jobs"
    logged sanitize ctest --test-dir build-sanitize -j "$jobs" --output-on-failure
    build threads -j "$jobs" engine_core_tests framework_tests data_profile_tests services_tests
    logged threads ctest --test-dir build-threads -j "$jobs" --output-on-failure -E _NOT_BUILT
}

install_packages scripts/packages.txt
mkdir -p "$results"
case ${1:-all} in
    all) play; kills; drawing; folder; fuzz; suite ;;
    play | kills | drawing | folder | fuzz | suite) "$@" ;;
    *) sed -n '2s/^# //p' soak.sh >&2; exit 2 ;;
esac
