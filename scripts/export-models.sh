#!/usr/bin/env bash
# Exports the models of content/models, or the named ones: export-models.sh [--preview] [--clips] [names]
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/common.sh

install_packages content/models/kit/packages.txt
command -v npm >/dev/null || install_packages <(echo npm)

export NODE_PATH="$PWD/build-models/node_modules"
if [ ! -d "$NODE_PATH/gltf-validator" ]; then
    npm install --silent --no-save --ignore-scripts --prefix build-models gltf-validator@2.0.0-dev.3.10
fi

export OPENBLAS_NUM_THREADS=1
exec blender --background --factory-startup --threads 1 --python-exit-code 1 --python content/models/kit/export.py -- "$@"
