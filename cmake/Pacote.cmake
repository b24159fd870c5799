# Installing the program as a desktop program of a Linux system, and its Debian package (cpack -G DEB,
# scripts/package.sh). Installed, the program finds its pictures in share/tabprecos beside its bin/ and
# keeps the INI, logs and mapping script in the user's directories (src/routines/uLocais.h).
include(GNUInstallDirs)

set(TABPRECOS_MANTENEDOR "TALMO Sistemas <suporte@talmo.example>"
    CACHE STRING "Maintainer field of the Debian package")

install(TARGETS tabprecos RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Imagens DESTINATION ${CMAKE_INSTALL_DATADIR}/tabprecos
        PATTERN ".gitkeep" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tabprecos.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(tamanho 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icones/${tamanho}x${tamanho}/tabprecos.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tamanho}x${tamanho}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icones/scalable/tabprecos.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog are kept compressed, as Debian keeps them (-n: the same bytes on
# every build).
find_program(GZIP_PROGRAMA gzip REQUIRED)
set(TABPRECOS_PACOTE_DIR ${CMAKE_BINARY_DIR}/pacote)
set(TABPRECOS_COMPRIMIDOS)
foreach(par "tabprecos.1|tabprecos.1.gz" "changelog|changelog.gz")
  string(REPLACE "|" ";" par "${par}")
  list(GET par 0 origem)
  list(GET par 1 destino)
  add_custom_command(OUTPUT ${TABPRECOS_PACOTE_DIR}/${destino}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${TABPRECOS_PACOTE_DIR}
                     COMMAND ${GZIP_PROGRAMA} -9n -c ${CMAKE_SOURCE_DIR}/packaging/${origem} > ${TABPRECOS_PACOTE_DIR}/${destino}
                     DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${origem}
                     VERBATIM)
  list(APPEND TABPRECOS_COMPRIMIDOS ${TABPRECOS_PACOTE_DIR}/${destino})
endforeach()
add_custom_target(tabprecos_documentos ALL DEPENDS ${TABPRECOS_COMPRIMIDOS})
install(FILES ${TABPRECOS_PACOTE_DIR}/tabprecos.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${TABPRECOS_PACOTE_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tabprecos)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabprecos)
set(CPACK_PACKAGE_VENDOR "TALMO Sistemas")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tabelas de preços de venda da empresa (Tabela de Preços)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "O programa com que a equipe de vendas mantém as tabelas de preços de venda do
sistema de gestão da empresa: tabelas e seus itens, reajustes por percentual,
preços derivados de índices por marca e família, listas de clientes e de
representantes, condições de pagamento, listas de preços impressas ou
exportadas, e o histórico das execuções, que pode ser desfeito.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TABPRECOS_MANTENEDOR}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program links, as Debian package names, from dpkg-shlibdeps; Qt's own dialogs in
# Portuguese come with the translations, which nothing links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
