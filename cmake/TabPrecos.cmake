# One static library per source folder: every .cpp directly in the folder belongs to it.
# A folder that holds no source yet yields an interface library, so the chain of
# dependencies stays whole while the tree grows.
function(tabprecos_biblioteca nome pasta)
  file(GLOB fontes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${pasta}/*.cpp)
  list(FILTER fontes EXCLUDE REGEX "/main\\.cpp$")
  if(fontes)
    add_library(${nome} STATIC ${fontes})
    target_include_directories(${nome} PUBLIC ${CMAKE_SOURCE_DIR}/${pasta})
    target_link_libraries(${nome} PUBLIC ${ARGN})
    target_compile_definitions(${nome} PUBLIC
      TABPRECOS_VERSAO_MAIOR=${PROJECT_VERSION_MAJOR}
      TABPRECOS_VERSAO_MENOR=${PROJECT_VERSION_MINOR}
      TABPRECOS_VERSAO_REVISAO=${PROJECT_VERSION_PATCH}
      TABPRECOS_VERSAO_COMPILACAO=${PROJECT_VERSION_TWEAK})
  else()
    add_library(${nome} INTERFACE)
    target_include_directories(${nome} INTERFACE ${CMAKE_SOURCE_DIR}/${pasta})
    target_link_libraries(${nome} INTERFACE ${ARGN})
  endif()
endfunction()

# One test program per test folder, linked against the library it tests.
# GUI tests run offscreen; the shared test main creates the QApplication.
# The same tests once more on the throwaway PostgreSQL server of the test run (tests named "pg.*"):
# the fixture of uBaseDados.h reads the server's address from the file the server script writes.
# Further arguments go to gtest_discover_tests (TEST_FILTER: only some of the program's tests).
function(tabprecos_testes_servidor nome)
  gtest_discover_tests(${nome}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_PREFIX "pg."
    ${ARGN}
    # one variable per property: gtest_discover_tests splits a list value into separate arguments
    PROPERTIES ENVIRONMENT "TABPRECOS_TESTE_PG_ARQUIVO=${TABPRECOS_SERVIDOR_TESTE}/conexao"
               ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen"
               FIXTURES_REQUIRED ServidorPg
               TIMEOUT 300)
endfunction()

function(tabprecos_testes nome pasta)
  file(GLOB fontes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${pasta}/*.cpp)
  if(NOT fontes)
    return()
  endif()
  add_executable(${nome} ${fontes})
  target_link_libraries(${nome} PRIVATE testes_main ${ARGN})
  target_include_directories(${nome} PRIVATE ${CMAKE_SOURCE_DIR}/tests/main ${CMAKE_SOURCE_DIR}/${pasta})
  gtest_discover_tests(${nome}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 300)
endfunction()
