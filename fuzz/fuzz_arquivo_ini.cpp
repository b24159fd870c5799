// Input: the bytes of an INI file, read through the reader's public entry (a file on disk).
// Properties: the file exists for the reader; every key listed for a section has a value there
// and is listed once; reading the same file again gives the same sections, keys and values.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "uArquivoIni.h"

namespace {

const QString& Caminho() {
  static const QString caminho =
      QDir::tempPath() + QStringLiteral("/fuzz_arquivo_ini_%1.ini").arg(QCoreApplication::applicationPid());
  return caminho;
}

// The section names the text seems to hold, and the section before the first header.
QStringList SecoesProvaveis(const QByteArray& bruto) {
  QStringList secoes{QString()};
  for (const QString& linha : QString::fromUtf8(bruto).split(u'\n')) {
    const QString t = linha.trimmed();
    if (!t.startsWith(u'[')) continue;
    const qsizetype fim = t.indexOf(u']');
    secoes << t.mid(1, fim < 0 ? -1 : fim - 1).trimmed();
  }
  return secoes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const QByteArray bruto(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  {
    QFile arquivo(Caminho());
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    arquivo.write(bruto);
  }
  const TArquivoIni ini(Caminho());
  const TArquivoIni denovo(Caminho());
  if (!ini.Existe()) std::abort();
  // no value holds a line break, so this one never comes back from the file
  const QString ausente = QStringLiteral("\n<ausente>\n");
  for (const QString& secao : SecoesProvaveis(bruto)) {
    if (ini.TemSecao(secao) != denovo.TemSecao(secao)) std::abort();
    const QStringList chaves = ini.Chaves(secao);
    if (chaves != denovo.Chaves(secao)) std::abort();
    if (QSet<QString>(chaves.begin(), chaves.end()).size() != chaves.size()) std::abort();
    for (const QString& chave : chaves) {
      const QString valor = ini.Valor(secao, chave, ausente);
      if (valor == ausente || valor != denovo.Valor(secao, chave, ausente)) std::abort();
    }
  }
  return 0;
}
