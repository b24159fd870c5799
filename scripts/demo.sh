#!/usr/bin/env bash
# Sets everything up and starts the program on a demo data tree.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/setup.sh" "$raiz/build"
exec "$raiz/scripts/executa-demo.sh" "$raiz/build" "$@"
