#!/usr/bin/env bash
# Formats every C++ source of the tree with clang-format (.clang-format at the root); the test
# Formato.Fontes fails while a file is not formatted.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' |
  xargs -0 clang-format -i
