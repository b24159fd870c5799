#pragma once
#include <QByteArray>
#include <QString>

// A zip file opened for reading its entries by name, as a spreadsheet file is one. Every entry is read
// whole into memory, so each read is bounded: an entry that would unpack to more than the given size
// is refused before it is read, not after. Faults raise std::runtime_error with a technical detail;
// the reader of the file turns it into a message for a person.
class TArquivoZip {
 public:
  explicit TArquivoZip(const QString& caminho);
  ~TArquivoZip();
  TArquivoZip(const TArquivoZip&) = delete;
  TArquivoZip& operator=(const TArquivoZip&) = delete;

  // Names match without regard to case, as the parts of a spreadsheet package do.
  bool Contem(const QString& nome) const;
  QByteArray Le(const QString& nome, qint64 maximo) const;

 private:
  [[noreturn]] void Falha(const QString& nome, const char* defeito) const;

  void* FZip;  // minizip's unzFile
};
