#!/usr/bin/env bash
# Sets up, builds and runs every test.
#   scripts/test.sh              normal build in build/
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = "--sanitize" ]; then
  "$raiz/scripts/setup.sh" "$raiz/build-asan" -DTABPRECOS_SANITIZE=ON -DTABPRECOS_BENCH=OFF
  cd "$raiz/build-asan"
else
  "$raiz/scripts/setup.sh" "$raiz/build"
  cd "$raiz/build"
fi
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
