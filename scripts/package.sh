#!/usr/bin/env bash
# Builds the Debian package of the program (cpack, from the normal build) and, with --verifica, proves it
# complete: its contents, the files unpacked in a throwaway root, the menu entry, the manual page,
# lintian, and the unpacked program run by a user who cannot write in it (INI read from the user's
# configuration, drive mapped and log written in the user's state directory, a demo tree made and used).
# Usage: scripts/package.sh [--verifica] [build-dir]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
verifica=0
if [ "${1:-}" = "--verifica" ]; then verifica=1; shift; fi
build=${1:-$raiz/build}

# What packaging needs, installed as scripts/setup.sh installs the build's packages; the checks' own
# tools only where the archive has them.
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
necessarios=(dpkg-dev fakeroot)
opcionais=(lintian desktop-file-utils man-db)
faltam=()
for p in "${necessarios[@]}" "${opcionais[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando pacotes: ${faltam[*]}"
  $sudo_cmd apt-get update -qq
  for p in "${faltam[@]}"; do
    if ! DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "$p" >/dev/null; then
      [[ " ${necessarios[*]} " == *" $p "* ]] && { echo "Não foi possível instalar $p."; exit 1; }
      echo "Aviso: $p não está disponível; a verificação segue sem ele."
    fi
  done
fi

"$raiz/scripts/setup.sh" "$build"
rm -f "$build"/tabprecos_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
pacote=$(ls "$build"/tabprecos_*.deb)
echo "Pacote: $pacote"
[ "$verifica" -eq 1 ] || exit 0

falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

echo "== Controle"
dpkg-deb --field "$pacote" Package Version Depends Recommends
depende=$(dpkg-deb --field "$pacote" Depends)
for lib in libqt6core6 libqt6widgets6 libsqlite3-0 libpq5 libxlsxwriter; do
  grep -q "$lib" <<<"$depende" || falha "Depends sem $lib (dpkg-shlibdeps): $depende"
done

echo "== Conteúdo"
esperados=(usr/bin/tabprecos usr/share/applications/tabprecos.desktop usr/share/man/man1/tabprecos.1.gz
           usr/share/doc/tabprecos/copyright usr/share/doc/tabprecos/changelog.gz
           usr/share/tabprecos/Imagens/Logo.png usr/share/icons/hicolor/scalable/apps/tabprecos.svg)
for n in 16 22 24 32 48 64 128 256; do esperados+=("usr/share/icons/hicolor/${n}x${n}/apps/tabprecos.png"); done
conteudo=$(dpkg-deb --contents "$pacote")
for f in "${esperados[@]}"; do grep -q " \./$f\$" <<<"$conteudo" || falha "o pacote não contém /$f"; done

raizx=$(mktemp -d)
trap 'rm -rf "$raizx"' EXIT
chmod 755 "$raizx"
dpkg -x "$pacote" "$raizx/arvore"
for f in "${esperados[@]}"; do [ -s "$raizx/arvore/$f" ] || falha "/$f falta ou está vazio depois de dpkg -x"; done
[ -x "$raizx/arvore/usr/bin/tabprecos" ] || falha "/usr/bin/tabprecos não é executável"
echo "${#esperados[@]} arquivos esperados conferidos em $raizx/arvore"

echo "== Entrada de menu e página de manual"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$raizx/arvore/usr/share/applications/tabprecos.desktop" || falha "desktop-file-validate"
else
  echo "desktop-file-validate ausente: entrada de menu não validada"
fi
grep -q '^Categories=Office;$' "$raizx/arvore/usr/share/applications/tabprecos.desktop" || falha "Categories"
if command -v man >/dev/null; then
  avisos=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$raizx/arvore/usr/share/man/man1/tabprecos.1.gz" 2>&1 >/dev/null || true)
  [ -z "$avisos" ] || falha "a página de manual tem avisos: $avisos"
  for opcao in --criar-base --copiar-base --importar-paradox --verificar-paradox --exportar --onde; do
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$raizx/arvore/usr/share/man/man1/tabprecos.1.gz" 2>/dev/null | grep -q -- "$opcao" ||
      falha "a página de manual não fala de $opcao"
  done
fi

echo "== lintian"
if command -v lintian >/dev/null; then
  # errors fail the check; warnings and notes are reported
  saida=$(lintian --info "$pacote" 2>&1 | grep -v 'running with root privileges' || true)
  [ -n "$saida" ] && echo "$saida"
  grep -q '^E: ' <<<"$saida" && falha "lintian encontrou erros"
  [ -z "$saida" ] && echo "lintian: nada a apontar"
else
  echo "lintian ausente: não executado"
fi

echo "== O programa desempacotado, por um usuário sem gravação nele"
casa="$raizx/casa"
mkdir -p "$casa"
como=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$casa"
  como=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
programa="$raizx/arvore/usr/bin/tabprecos"
usuario() {
  env -i PATH=/usr/bin:/bin HOME="$casa" USER=usuario LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "${como[@]}" "$@"
}
[ ${#como[@]} -eq 0 ] || ! usuario touch "$raizx/arvore/usr/bin/gravavel" 2>/dev/null || falha "o usuário de teste grava em usr/bin"

onde=$(usuario "$programa" --onde) || falha "--onde terminou com erro"
echo "$onde"
grep -q "Arquivo INI: nenhum encontrado" <<<"$onde" || falha "--onde: INI"
grep -q "$casa/.config/tabprecos/tabprecos.ini" <<<"$onde" || falha "--onde: INI do usuário"
grep -q "Registros (logs): $casa/.local/state/tabprecos/Logs/" <<<"$onde" || falha "--onde: registros"
grep -q "Imagens: $raizx/arvore/usr/share/tabprecos/Imagens" <<<"$onde" || falha "--onde: imagens"

# The mapping command of the INI maps X: through M.bat; the server that does not answer leaves its words in
# the technical log.
usuario mkdir -p "$casa/.config/tabprecos"
usuario sh -c "printf '%s\n' '[UNIDADES]' 'X=$casa/x' '[MAPEAMENTO]' 'COMANDO=mkdir -p $casa/x' \
  '[BANCO]' 'Tipo=postgresql' 'Conexao=postgresql://ninguem@127.0.0.1:9/nada' > '$casa/.config/tabprecos/tabprecos.ini'"
if usuario "$programa" --exportar 00001 "$casa/lista.csv" >/dev/null 2>&1; then falha "--exportar sem servidor terminou bem"; fi
[ -f "$casa/.local/state/tabprecos/M.bat" ] || falha "M.bat não foi gravado em ~/.local/state/tabprecos"
[ -d "$casa/x" ] || falha "o comando de mapeamento não mapeou X:"
[ -s "$casa/.local/state/tabprecos/Logs/tabprecos.log" ] || falha "o registro técnico não foi gravado em ~/.local/state/tabprecos/Logs"
rm -f "$casa/.config/tabprecos/tabprecos.ini"

# A new user's demo: the tree, then the INI lines the program prints, then a price list from it.
criada=$(usuario "$programa" --criar-base "$casa/demo" --demo) || falha "--criar-base"
echo "$criada"
grep -q "X=$casa/demo" <<<"$criada" || falha "--criar-base não mostrou a linha do INI"
comando=$(sed -n '/^Por exemplo:/{n;p}' <<<"$criada")
usuario sh -c "$comando" || falha "o comando mostrado por --criar-base falhou: $comando"
lista=$(usuario "$programa" --exportar 00001 "$casa/lista.csv") || falha "--exportar na base de demonstração"
echo "$lista"
[ -s "$casa/lista.csv" ] || falha "a lista de preços não foi gravada"

if [ "$falhas" -gt 0 ]; then
  echo "$falhas falha(s) na verificação do pacote."
  exit 1
fi
echo "Pacote verificado: $pacote"
