#!/bin/bash
# Runs every benchmark program of a build and prints the median CPU time of each measure.
# Repetitions of the program's work and of its plain loop are interleaved at random, so that a slow
# stretch of the machine falls on both alike and the ratios compare like with like.
#   scripts/bench.sh [build folder] [repetitions]
# Data trees are made once under $TABPRECOS_BENCH_DIR (default /tmp) and reused.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
construcao=${1:-$raiz/build}
repeticoes=${2:-5}
cd "$construcao/bench"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for programa in bench_persistencia bench_tabelas bench_operacoes bench_itens bench_indices bench_parceiros \
                bench_parceiros_itens bench_planilha bench_listas bench_importacao; do
  echo "=== $programa"
  "./$programa" --benchmark_repetitions="$repeticoes" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median' || true
done
echo "=== memória de uma carga de 100.000 itens de estoque (kB acima do início)"
./bench_persistencia --memoria dao 2>&1 | tail -1
./bench_persistencia --memoria bruto 2>&1 | tail -1
