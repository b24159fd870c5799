/*
 * Reads an INI file whole at construction, decodes it and parses it into sections of key/value
 * pairs. Section and key names are upper-cased, so lookups ignore case and surrounding spaces.
 * FOrdem keeps each section's keys in the order they first appear.
 */
#include "uArquivoIni.h"

#include <QFile>
#include <QStringDecoder>
#include <optional>

TArquivoIni::TArquivoIni(const QString& caminho) {
  QFile arquivo(caminho);
  // A missing or unreadable file leaves FExiste false and no sections, so every Valor returns its
  // default.
  if (!arquivo.open(QIODevice::ReadOnly)) return;
  FExiste = true;
  Interpreta(Decodifica(arquivo.readAll()));
}

// Notepad saves "Unicode" (UTF-16, little-endian) and UTF-8 with a byte-order mark as readily as
// 8-bit text: each is read by its mark, or for UTF-16 without one by its zero bytes.
QString TArquivoIni::Decodifica(const QByteArray& bruto) {
  std::optional<QStringConverter::Encoding> codificacao = QStringConverter::encodingForData(bruto);
  if (!codificacao && bruto.size() >= 2) {
    // With no mark, a nonzero first byte and a zero second byte (an ASCII character in UTF-16LE)
    // is read as little-endian, and the reverse as big-endian.
    if (bruto[0] != 0 && bruto[1] == 0) codificacao = QStringConverter::Utf16LE;
    if (bruto[0] == 0 && bruto[1] != 0) codificacao = QStringConverter::Utf16BE;
  }
  if (codificacao && *codificacao != QStringConverter::Utf8) {
    QStringDecoder decodificador(*codificacao);
    return decodificador(bruto);
  }
  QStringDecoder utf8(QStringDecoder::Utf8);  // the mark, when there is one, is skipped
  QString texto = utf8(bruto);
  // A single invalid UTF-8 sequence anywhere makes the whole file Latin-1.
  if (utf8.hasError()) texto = QString::fromLatin1(bruto);  // 8-bit files from Windows tools
  return texto;
}

void TArquivoIni::Interpreta(const QString& conteudo) {
  QString secao;
  const auto linhas = QStringView(conteudo).split(u'\n');
  for (QStringView linha : linhas) {
    // trimmed also drops the '\r' of Windows line ends left by splitting on '\n'.
    linha = linha.trimmed();
    if (linha.isEmpty() || linha.startsWith(u';') || linha.startsWith(u'#')) continue;
    if (linha.startsWith(u'[')) {
      const qsizetype fim = linha.indexOf(u']');
      // A missing ']' takes the rest of the line as the name; keys before any section go into the
      // section with the empty name.
      secao = linha.mid(1, fim < 0 ? -1 : fim - 1).trimmed().toString().toUpper();
      // Creates the section even when it has no keys, so TemSecao finds it.
      FSecoes[secao];
      continue;
    }
    const qsizetype igual = linha.indexOf(u'=');
    if (igual <= 0) continue;
    const QString chave = linha.left(igual).trimmed().toString().toUpper();
    auto& chaves = FSecoes[secao];
    // A repeated key replaces the value but keeps its first place in the order; values keep their
    // case.
    if (!chaves.contains(chave)) FOrdem[secao].append(chave);
    chaves.insert(chave, linha.mid(igual + 1).trimmed().toString());
  }
}

QString TArquivoIni::Valor(const QString& secao, const QString& chave, const QString& padrao) const {
  const auto s = FSecoes.constFind(secao.trimmed().toUpper());
  if (s == FSecoes.cend()) return padrao;
  const auto k = s->constFind(chave.trimmed().toUpper());
  return k == s->cend() ? padrao : *k;
}

bool TArquivoIni::TemSecao(const QString& secao) const { return FSecoes.contains(secao.trimmed().toUpper()); }

QStringList TArquivoIni::Chaves(const QString& secao) const {
  return FOrdem.value(secao.trimmed().toUpper());
}
