#!/usr/bin/env bash
# A throwaway PostgreSQL server for tests and benchmarks, in a directory of its own, on a free
# local port, reachable only through 127.0.0.1 and a socket in that directory.
#   scripts/pg-servidor.sh inicia DIR   starts it; prints its address (also in DIR/conexao):
#                                       postgresql://postgres@127.0.0.1:PORT/postgres
#   scripts/pg-servidor.sh para DIR     stops it and removes DIR
# Under root the server runs as the user postgres (initdb refuses root).
set -euo pipefail
acao=${1:-}
dir=${2:-}
[ -n "$acao" ] && [ -n "$dir" ] || { echo "uso: $0 inicia|para DIR" >&2; exit 2; }
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/initdb" ] || { echo "PostgreSQL não está instalado (initdb não encontrado)" >&2; exit 1; }

como_dono() {
  if [ "$(id -u)" -eq 0 ]; then su postgres -s /bin/sh -c "$*"; else sh -c "$*"; fi
}

case "$acao" in
  inicia)
    mkdir -p "$dir"
    dados="$dir/dados"
    sock="$dir/sock"
    if [ "$(id -u)" -eq 0 ]; then
      install -d -o postgres -g postgres "$dados" "$sock"
      chown postgres:postgres "$dir"
    else
      mkdir -p "$dados" "$sock"
    fi
    # a port nobody answers on (bash's /dev/tcp connects when someone listens)
    porta=
    for _ in $(seq 50); do
      p=$((20000 + RANDOM % 40000))
      if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then porta=$p; break; fi
    done
    [ -n "$porta" ] || { echo "nenhuma porta local livre" >&2; exit 1; }
    como_dono "'$bin/initdb' -D '$dados' --auth=trust -U postgres -E UTF8 --locale=C.UTF-8 >'$dir/initdb.log' 2>&1"
    como_dono "'$bin/pg_ctl' -D '$dados' -l '$sock/pg.log' -w -o \"-p $porta -k '$sock' -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200\" start >/dev/null"
    echo "postgresql://postgres@127.0.0.1:$porta/postgres" | tee "$dir/conexao"
    ;;
  para)
    [ -d "$dir/dados" ] && como_dono "'$bin/pg_ctl' -D '$dir/dados' -m fast -w stop >/dev/null" || true
    rm -rf "$dir"
    ;;
  *)
    echo "uso: $0 inicia|para DIR" >&2
    exit 2
    ;;
esac
