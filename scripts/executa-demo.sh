#!/usr/bin/env bash
# Starts a built program on the demo data tree, creating the tree when it is missing.
# The INI file beside the program maps drive X: to the demo tree ([UNIDADES] X=...).
set -euo pipefail
build=$1; shift
demo=${TABPRECOS_DEMO:-$HOME/.local/share/tabprecos-demo}
programa="$build/tabprecos"

# The INI first: the program beside it is then a portable tree, which reads it (tabprecos --onde).
ini="$build/tabprecos.ini"
if ! grep -qs '^\[UNIDADES\]' "$ini"; then
  printf '[UNIDADES]\nX=%s\n' "$demo" >> "$ini"
  echo "Unidade X: aponta para $demo (em $ini)."
fi
if [ ! -f "$demo/Sistemas/VENDAS/VENDAS.sqlite3" ]; then
  mkdir -p "$demo"
  "$programa" --criar-base "$demo" --demo
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Não há tela para mostrar o programa (DISPLAY vazio)."
  echo "Rode numa sessão gráfica, ou sob Xvfb:"
  echo "  xvfb-run -a -s '-screen 0 1400x900x24' scripts/demo.sh"
  exit 1
fi
exec "$programa" "$@"
