#!/usr/bin/env bash
# Installs what is missing, builds, and plays. Arguments go to the game; try --help.
set -euo pipefail
root=$(dirname "$0")

# In a subshell, so that paths among the arguments stay relative to where the caller stands.
(
    cd "$root"
    source scripts/common.sh
    install_packages scripts/packages.txt
    build release marrowvane
) >&2
exec "$root/build/marrowvane" "$@"
