# Every C++ source of the tree is as clang-format writes it (.clang-format at the root).
# Run as a test: cmake -DRAIZ=<source dir> -DCLANG_FORMAT=<program> -P VerificaFormato.cmake
# scripts/formata.sh formats the tree.
cmake_minimum_required(VERSION 3.25)

if(NOT RAIZ OR NOT CLANG_FORMAT)
  message(FATAL_ERROR "usage: cmake -DRAIZ=<source dir> -DCLANG_FORMAT=<program> -P VerificaFormato.cmake")
endif()
file(GLOB_RECURSE fontes LIST_DIRECTORIES false
     "${RAIZ}/src/*.cpp" "${RAIZ}/src/*.h" "${RAIZ}/tests/*.cpp" "${RAIZ}/tests/*.h"
     "${RAIZ}/bench/*.cpp" "${RAIZ}/bench/*.h" "${RAIZ}/fuzz/*.cpp" "${RAIZ}/fuzz/*.h")
list(SORT fontes)
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${fontes}
                RESULT_VARIABLE resultado ERROR_VARIABLE saida)
if(NOT resultado EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error: [^\n]*" linhas "${saida}")
  list(LENGTH linhas quantas)
  list(SUBLIST linhas 0 20 primeiras)
  string(REPLACE ";" "\n  " primeiras "${primeiras}")
  message(FATAL_ERROR "${quantas} places are not formatted (scripts/formata.sh mends them):\n  ${primeiras}")
endif()
list(LENGTH fontes quantos)
message(STATUS "${quantos} sources formatted")
