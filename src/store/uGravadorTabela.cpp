/*
 * Writes rows into one table through a single prepared INSERT. The constructor maps each column
 * name to its 1-based parameter and prepares the statement. The typed setters bind values by
 * column name, and Grava runs the statement, resets it and sets every parameter back to NULL.
 * Empty text, zero integers and empty dates are not bound, so those columns stay NULL. Database
 * errors surface as EErroBase naming the table.
 */
#include "uGravadorTabela.h"

#include <QStringList>

#include "uArquivoSqlite.h"
#include "uEBancoDados.h"
#include "uEsquemaBase.h"

TGravadorTabela::TGravadorTabela(TConexaoBanco& conexao, const TTabelaBase& tabela, TDialetoSql dialeto)
    : FConexao(conexao), FTabela(tabela) {
  // size() is read before the insertion, so the first column gets 1, matching the first "?".
  for (const TColunaBase& coluna : tabela.Colunas) FIndices.emplace(coluna.Nome, int(FIndices.size()) + 1);
  const QString comando = TEsquemaBase::ComandoInsercao(tabela, dialeto);
  try {
    FComando = conexao.Obtem(comando);
  } catch (const EBancoDados& e) {
    throw EErroBase(QStringLiteral("Erro em INSERT INTO %1: %2").arg(tabela.NomeCompleto(), e.Detalhe()));
  }
  // Every parameter starts as NULL, so a column no setter touches is written as NULL.
  Limpa();
}

TGravadorTabela::~TGravadorTabela() = default;

void TGravadorTabela::Limpa() {
  for (int i = 1; i <= static_cast<int>(FTabela.Colunas.size()); ++i) FComando->LigaNulo(i);
}

int TGravadorTabela::Indice(const char* coluna) const {
  const auto achado = FIndices.find(coluna);
  if (achado == FIndices.end())
    throw EErroBase(
        QStringLiteral("A tabela %1 não tem a coluna \"%2\"").arg(FTabela.NomeCompleto(), coluna));
  return achado->second;
}

void TGravadorTabela::Texto(const char* coluna, const QString& valor) {
  const int indice = Indice(coluna);
  // The name is checked before the empty test, so an unknown column throws even for an empty
  // value.
  if (valor.isEmpty()) return;
  // Size is counted in QString units against the declared length: with Tamanho 10, an 11-character
  // value throws.
  if (valor.size() > FTabela.Colunas[indice - 1].Tamanho)
    throw EErroBase(
        QStringLiteral("Texto longo demais para %1.\"%2\": %3").arg(FTabela.NomeCompleto(), coluna, valor));
  FComando->LigaTexto(indice, valor);
}

void TGravadorTabela::Inteiro(const char* coluna, int valor) {
  const int indice = Indice(coluna);
  if (valor != 0) FComando->LigaInteiro(indice, valor);
}

void TGravadorTabela::Valor(const char* coluna, TMoeda valor) {
  // Always bound, zero included, as a double.
  FComando->LigaReal(Indice(coluna), valor.ParaDouble());
}

void TGravadorTabela::Data(const char* coluna, TDataHora valor) {
  const int indice = Indice(coluna);
  if (valor.Vazia()) return;
  FComando->LigaTexto(indice, valor.ParaTextoIso());
}

void TGravadorTabela::Grava() {
  try {
    // An INSERT yields no rows, so this loop normally takes a single step.
    while (FComando->Passo()) {
    }
  } catch (const EBancoDados& e) {
    throw EErroBase(QStringLiteral("Erro em INSERT INTO %1: %2").arg(FTabela.NomeCompleto(), e.Detalhe()));
  }
  // Reset and clear before the next row; FGravadas counts a row only after it was written without
  // error.
  FComando->Reinicia();
  Limpa();
  ++FGravadas;
}
