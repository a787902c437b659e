#!/usr/bin/env bash
# Installs what is missing, builds, and prints each figure beside its target. docs/testing.md lists the arguments.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages scripts/packages.txt
[[ ${1:-} != build ]] || exec scripts/time-builds.sh

build release marrowvane-bench marrowvane-campaign marrowvane-practice-campaign
[[ ${1:-} != campaign ]] || exec build/test-bin/marrowvane-campaign "${@:2}" 2>build/campaign.log
[[ ${1:-} != practice-campaign ]] || exec build/test-bin/marrowvane-practice-campaign "${@:2}" 2>build/practice-campaign.log
(($# == 0)) || exec build/marrowvane-bench "$@"
build/marrowvane-bench
build/test-bin/marrowvane-campaign 2>build/campaign.log
