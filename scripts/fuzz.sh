#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (in build-fuzz/) and runs each one for a bounded
# time over a copy of its seed corpus. Without clang or its libFuzzer runtime it says so and ends
# successfully: the targets are an extra, the test suite is the gate.
#   scripts/fuzz.sh [seconds per target]       (default 45)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
segundos=${1:-45}
build=$raiz/build-fuzz
alvos=(fuzz_tradutor_sql fuzz_expressao_filtro fuzz_arquivo_ini fuzz_tabela_paradox fuzz_planilha)

if ! command -v clang++ >/dev/null || ! command -v clang >/dev/null; then
  echo "fuzz: clang não encontrado; alvos de fuzzing não executados"
  exit 0
fi
teste=$(mktemp -d)
trap 'rm -rf "$teste"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$teste/t.cpp"
if ! clang++ -fsanitize=fuzzer,address "$teste/t.cpp" -o "$teste/t" 2>/dev/null; then
  echo "fuzz: clang sem libFuzzer; alvos de fuzzing não executados"
  exit 0
fi

cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DTABPRECOS_FUZZ=ON -DBUILD_TESTING=OFF -DTABPRECOS_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${alvos[@]}"

mkdir -p "$build/achados"
for alvo in "${alvos[@]}"; do
  nome=${alvo#fuzz_}
  trabalho=$build/corpus/$nome
  mkdir -p "$trabalho"
  echo "fuzz: $alvo por $segundos s"
  # new inputs go to the work copy; the seeds in the tree stay as they are
  registro=$build/$alvo.log
  sementes=()
  [[ -d $raiz/fuzz/corpus/$nome ]] && sementes+=("$raiz/fuzz/corpus/$nome")
  # the Paradox reader starts from the real sample tables kept beside the clone, when there are any
  [[ $nome == tabela_paradox && -d $raiz/../shared/paradox-samples ]] && sementes+=("$raiz/../shared/paradox-samples")
  if ! "$build/fuzz/$alvo" "$trabalho" "${sementes[@]}" -max_total_time="$segundos" -timeout=10 \
    -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 -artifact_prefix="$build/achados/$alvo-" \
    >"$registro" 2>&1; then
    tail -n 80 "$registro"
    echo "fuzz: $alvo falhou; a entrada está em $build/achados/"
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "$registro" || tail -n 3 "$registro"
done
