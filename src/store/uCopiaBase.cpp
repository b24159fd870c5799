/*
 * Copies every TEsquemaBase table from one store to another inside a single write on the
 * destination. Executa opens both sides. Copia reads each table in the origin's dialect, inserts
 * it row by row into the destination, and confirms only when every table's written count equals
 * its read count. A failure or a divergence abandons both sides, destination first, so nothing of
 * the copy is kept.
 */
#include "uCopiaBase.h"

#include <QStringList>

#include "uArquivoSqlite.h"
#include "uConexaoPostgres.h"
#include "uCriaBase.h"
#include "uEBancoDados.h"
#include "uEsquemaBase.h"
#include "uLadoBase.h"

std::int64_t TResumoCopia::TotalLidas() const {
  std::int64_t total = 0;
  for (const TTabelaCopiada& tabela : Tabelas) total += tabela.Lidas;
  return total;
}

std::int64_t TResumoCopia::TotalGravadas() const {
  std::int64_t total = 0;
  for (const TTabelaCopiada& tabela : Tabelas) total += tabela.Gravadas;
  return total;
}

// Returns the first table whose counts differ, or null when all agree, including when there are no
// tables.
const TTabelaCopiada* TResumoCopia::Divergente() const {
  for (const TTabelaCopiada& tabela : Tabelas)
    if (tabela.Lidas != tabela.Gravadas) return &tabela;
  return nullptr;
}

namespace {

// One value in its column's kind. Amounts and dates go as the origin writes them out: its exact
// decimal text and its ISO date, which either store takes into its own kind.
void PassaValor(const TComandoBanco& leitura, TComandoBanco& gravacao, int coluna, TTipoColunaBase tipo) {
  // Insert parameters are numbered from 1, result columns from 0.
  const int parametro = coluna + 1;
  if (leitura.Nulo(coluna)) {
    gravacao.LigaNulo(parametro);
  } else if (tipo == TTipoColunaBase::Inteiro || tipo == TTipoColunaBase::Pequeno) {
    gravacao.LigaInteiro(parametro, leitura.Inteiro(coluna));
  } else {
    gravacao.LigaTexto(parametro, leitura.Texto(coluna));
  }
}

TTabelaCopiada CopiaTabela(const TTabelaBase& tabela, TLadoBase& fonte, TLadoBase& alvo) {
  TTabelaCopiada copiada{tabela.NomeCompleto()};
  try {
    const auto leitura = fonte.Conexao().Obtem(TEsquemaBase::ComandoLeitura(tabela, fonte.Dialeto()));
    const auto gravacao = alvo.Conexao().Obtem(TEsquemaBase::ComandoInsercao(tabela, alvo.Dialeto()));
    const int colunas = static_cast<int>(tabela.Colunas.size());
    while (leitura->Passo()) {
      ++copiada.Lidas;
      for (int c = 0; c < colunas; ++c) PassaValor(*leitura, *gravacao, c, tabela.Colunas[c].Tipo);
      // Steps the insert until it reports nothing more, then resets it so the same prepared
      // statement can be bound again for the next row.
      while (gravacao->Passo()) {
      }
      gravacao->Reinicia();
    }
    // Gravadas is the count the destination reports for the table after the inserts, not a tally
    // of the inserts. Any mismatch with Lidas therefore shows up in Divergente.
    copiada.Gravadas = alvo.ContaLinhas(tabela);
  } catch (const EBancoDados& e) {
    // Adds the table's name to the message and keeps the detail.
    throw EBancoDados(QStringLiteral("Tabela %1: %2").arg(copiada.Nome, e.Mensagem()), e.Detalhe());
  }
  return copiada;
}

void Copia(TLadoBase& fonte, TLadoBase& alvo, const TOpcoesCopia& opcoes, TResumoCopia& resumo) {
  // one view of the origin, whatever other programs write meanwhile
  fonte.Conexao().IniciaTransacao();
  // On a server the origin's transaction is made repeatable-read and read-only. In PostgreSQL this
  // must come before the transaction's first query.
  if (fonte.Servidor())
    fonte.Servidor()->Executa(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
  alvo.IniciaGravacao();
  alvo.PreparaVazio(opcoes.Substituir, QStringLiteral("copiar os da origem"));
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
    resumo.Tabelas.push_back(CopiaTabela(tabela, fonte, alvo));
  // Confirms only when all tables agree; otherwise the write is left open for Executa to abandon.
  if (!resumo.Divergente()) {
    alvo.Confirma();
    resumo.Confirmada = true;
  }
  fonte.Conexao().DesfazTransacao();  // it only read
}

// The destination as it was; the origin closed first, so that a file made for the copy is free.
void Abandona(TLadoBase& fonte, TLadoBase& alvo) {
  alvo.Abandona();
  fonte.Abandona();
}

}  // namespace

TResumoCopia TCopiaBase::Executa(const QString& origem, const QString& destino, const TOpcoesCopia& opcoes) {
  // A blank origin or destination is refused before either side opens.
  if (origem.trimmed().isEmpty() || destino.trimmed().isEmpty())
    throw EErroBase(QStringLiteral("Informe a origem e o destino da cópia."));
  TResumoCopia resumo;
  TLadoBase fonte;
  TLadoBase alvo;
  try {
    fonte.AbreExistente(origem);
    alvo.AbreParaGravar(destino, &fonte);
    resumo.Origem = fonte.Descricao();
    resumo.Destino = alvo.Descricao();
    resumo.DestinoCriado = alvo.Criado();
    Copia(fonte, alvo, opcoes, resumo);
  } catch (const EBancoDados& e) {
    Abandona(fonte, alvo);
    // Only the detail's first line is appended, in parentheses. The "nothing was written" note is
    // added only when the destination already has a description.
    const QString causa = e.Detalhe().section(u'\n', 0, 0);
    throw EErroBase(e.Mensagem() + (causa.isEmpty() ? QString() : QStringLiteral(" (") + causa + u')') +
                    (alvo.Descricao().isEmpty()
                         ? QString()
                         : QStringLiteral(" Nada foi gravado em %1.").arg(alvo.Descricao())));
  } catch (...) {
    Abandona(fonte, alvo);
    throw;
  }
  // A copy with a divergent table still returns its summary, after both sides are abandoned.
  if (!resumo.Confirmada) Abandona(fonte, alvo);
  return resumo;
}
