#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmarks. Arguments go to the benchmark program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages scripts/packages.txt
build release marrowvane-bench marrowvane-campaign
build/marrowvane-bench "$@"
build/test-bin/marrowvane-campaign 2>build/campaign.log
