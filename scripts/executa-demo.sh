#!/usr/bin/env bash
# Starts a built program on the demo data tree (created when missing).
set -euo pipefail
build=$1; shift
demo=${TABPRECOS_DEMO:-$HOME/.local/share/tabprecos-demo}
programa="$build/tabprecos"
echo "A base de demonstração ainda não existe neste programa; abrindo o que já está pronto."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Não há tela (DISPLAY vazio). Rode numa sessão gráfica, ou sob Xvfb:"
  echo "  xvfb-run -a -s '-screen 0 1400x900x24' scripts/demo.sh"
  exit 1
fi
exec "$programa" "$@"
