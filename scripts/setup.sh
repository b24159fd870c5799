#!/usr/bin/env bash
# Installs what the build needs (when missing) and builds the program.
# Usage: scripts/setup.sh [build-dir] [extra cmake options...]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build}
shift || true

pacotes=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql
         libsqlite3-dev libpq-dev libxlsxwriter-dev libminizip-dev poppler-utils qt6-translations-l10n postgresql libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
         imagemagick fonts-dejavu-core ccache openbox clang-format)
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando pacotes: ${faltam[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${faltam[@]}" >/dev/null
fi

cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
