#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "uCampoParadox.h"
#include "uPaginaCodigoParadox.h"
#include "uValorParadox.h"

class TArquivoBlobParadox;

// A Paradox table (.DB) read row by row, read-only. The rows come in the order of the block chain
// that starts at the header's first block, which for a keyed table is the key's order. Every walk is
// bounded by the header's counts and the file's size: a damaged file raises EParadox, never loops.
class TTabelaParadox {
 public:
  // `senhas`: passwords to try on an encrypted table whose header does not hold the key itself.
  explicit TTabelaParadox(const QString& arquivoDb, const QStringList& senhas = {});
  ~TTabelaParadox();

  const std::vector<TCampoParadox>& Campos() const { return FCampos; }
  int CamposChave() const { return FCamposChave; }
  std::int64_t Registros() const { return FRegistros; }
  int Versao() const { return FVersao; }
  int PaginaCodigo() const { return FPaginaCodigo; }
  bool Criptografada() const { return FChave != 0; }
  int TamanhoBloco() const { return FTamanhoBloco; }

  // The next row, one value per field; false after the last.
  bool Proximo(std::vector<TValorParadox>& linha);

 private:
  void LeCabecalho(const QStringList& senhas);
  void LeCampos(const QByteArray& cabecalho);
  void CarregaBloco(int numero);
  TValorParadox Valor(const TCampoParadox& campo, const unsigned char* dados);
  TValorParadox Blob(const TCampoParadox& campo, const unsigned char* dados);
  [[noreturn]] void Falha(const QString& defeito) const;

  QString FNome;
  QFile FArquivo;
  std::vector<TCampoParadox> FCampos;
  int FCamposChave = 0;
  std::int64_t FRegistros = 0;
  int FVersao = 0;
  int FPaginaCodigo = 0;
  std::uint32_t FChave = 0;
  int FTamanhoRegistro = 0;
  int FTamanhoCabecalho = 0;
  int FTamanhoBloco = 0;
  int FPrimeiroBloco = 0;
  int FBlocosNoArquivo = 0;
  int FBlocosNoCabecalho = 0;
  TPaginaCodigoParadox FPagina{1252};
  std::unique_ptr<TArquivoBlobParadox> FBlob;

  // the walk
  std::vector<bool> FVisitados;
  QByteArray FBloco;
  int FBlocoAtual = 0;
  int FProximoBloco = 0;
  int FLinhasNoBloco = 0;
  int FLinhaNoBloco = 0;
  std::int64_t FLidos = 0;
  bool FIniciado = false;
};
