#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages scripts/packages.txt
scripts/format.sh --check
build release
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)" "$@"
