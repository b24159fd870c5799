#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

// A Windows-style INI file read once: "[SECTION]" headers and "KEY=value" lines.
// Sections and keys match case-insensitively; ';' and '#' start comment lines;
// values keep their inner blanks and lose the outer ones. A missing or unreadable
// file reads as empty. Latin-1 files are read as Windows-1252, UTF-8 as UTF-8 (with or without
// a byte-order mark), UTF-16 of either byte order with or without a mark.
class TArquivoIni {
 public:
  TArquivoIni() = default;
  explicit TArquivoIni(const QString& caminho);

  bool Existe() const { return FExiste; }
  QString Valor(const QString& secao, const QString& chave, const QString& padrao = {}) const;
  bool TemSecao(const QString& secao) const;
  // Keys of a section in the order of the file (upper case).
  QStringList Chaves(const QString& secao) const;

 private:
  static QString Decodifica(const QByteArray& bruto);
  void Interpreta(const QString& conteudo);
  bool FExiste = false;
  QHash<QString, QHash<QString, QString>> FSecoes;  // upper-case section -> upper-case key -> value
  QHash<QString, QStringList> FOrdem;
};
