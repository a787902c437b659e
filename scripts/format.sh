#!/usr/bin/env bash
# Formats every source. With --check it only reports, and fails if one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -r -n 40 -P "$(nproc)" clang-format "${mode[@]}"
