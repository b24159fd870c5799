/*
 * Imports a suite's Paradox tables into a store, and compares the two afterwards.
 * TImportaParadox::Executa opens the destination, opens one transaction, and calls ImportaTabela
 * for each table. ImportaTabela reads its rows through TOrigemParadox, checks each row with
 * ConfereLinha and writes it through one prepared insert. A refused table is undone with a
 * savepoint, while a store error abandons the whole transaction. TVerificaParadox::Executa reads
 * each table from both sides and lists every value that differs, matching rows by key.
 */
#include "uImportaParadox.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include "uArquivoSqlite.h"
#include "uEBancoDados.h"
#include "uEsquemaBase.h"
#include "uLadoBase.h"
#include "uMoeda.h"
#include "uOrigemParadox.h"

// An absent table also has Recusa set, so it makes the import incomplete.
bool TResumoImportacao::Completa() const {
  for (const TTabelaImportada& tabela : Tabelas)
    if (!tabela.Importada()) return false;
  return true;
}

namespace {

// A table that cannot come in whole: nothing of it is written.
struct TRecusaTabela {
  QString Motivo;
};

// Progress is reported every 1024 rows read, and once more after the last row.
constexpr std::int64_t PassoProgresso = 1024;

// An unset value binds NULL; integer columns bind a 64-bit integer and every other type binds the
// converted text.
void Liga(TComandoBanco& comando, int parametro, const TValorConvertido& valor, TTipoColunaBase tipo) {
  if (!valor.Valor)
    comando.LigaNulo(parametro);
  else if (tipo == TTipoColunaBase::Inteiro || tipo == TTipoColunaBase::Pequeno)
    comando.LigaInteiro(parametro, valor.Valor->toLongLong());
  else
    comando.LigaTexto(parametro, *valor.Valor);
}

// The values of one row checked: a value that cannot be stored refuses the table, a changed one is counted.
void ConfereLinha(const std::vector<TValorConvertido>& linha, const TTabelaBase& tabela, std::int64_t numero,
                  TTabelaImportada& importada) {
  for (std::size_t c = 0; c < linha.size(); ++c) {
    const TValorConvertido& valor = linha[c];
    // Only values with a refusal or a change are looked at, so the column name is built just for
    // those.
    if (valor.Recusa.isEmpty() && valor.Alteracao.isEmpty()) continue;
    const QString coluna = QString::fromUtf8(tabela.Colunas[c].Nome);
    if (!valor.Recusa.isEmpty())
      throw TRecusaTabela{
          QStringLiteral("linha %1, coluna \"%2\": %3").arg(numero).arg(coluna, valor.Recusa)};
    const QString motivo = QStringLiteral("\"%1\": %2").arg(coluna, valor.Alteracao);
    // The post-increment is 0 only on the first change of this column and reason, so only that one
    // is kept as the example, and only when the source text was not empty.
    if (importada.Alteracoes[motivo]++ == 0 && !valor.Original.isEmpty())
      importada.Exemplos[motivo] = QStringLiteral("linha %1: %2 → %3")
                                       .arg(numero)
                                       .arg(valor.Original, valor.Valor.value_or(QString()));
  }
}

void ImportaLinhas(TOrigemParadox& fonte, const TTabelaBase& tabela, TLadoBase& alvo,
                   const TOpcoesImportacao& opcoes, TTabelaImportada& importada) {
  // One insert statement is prepared for the table and reused for each of its rows.
  const auto gravacao = alvo.Conexao().Obtem(TEsquemaBase::ComandoInsercao(tabela, alvo.Dialeto()));
  // Maps each key already written to its row number, so a duplicate can name both rows.
  QHash<QString, std::int64_t> chaves;
  std::vector<TValorConvertido> linha;
  const std::int64_t total = fonte.Registros();
  while (fonte.Proxima(linha)) {
    const std::int64_t numero = fonte.Numero();
    // Lidas keeps the last row number read, even when a later refusal aborts the table.
    importada.Lidas = numero;
    if (opcoes.Progresso && numero % PassoProgresso == 0) opcoes.Progresso(importada.Nome, numero, total);
    // Rows are checked before their key, so a row with both a bad value and a repeated key is
    // refused for the value.
    ConfereLinha(linha, tabela, numero, importada);
    const QString chave = fonte.Chave(linha);
    if (const auto achada = chaves.constFind(chave); achada != chaves.cend())
      throw TRecusaTabela{
          QStringLiteral("as linhas %1 e %2 têm a mesma chave (%3)").arg(*achada).arg(numero).arg(chave)};
    chaves.insert(chave, numero);
    // Every column is bound for every row, so no value from the previous row is left behind.
    // Parameters are 1-based, which is why the index is c + 1.
    for (std::size_t c = 0; c < linha.size(); ++c)
      Liga(*gravacao, static_cast<int>(c) + 1, linha[c], tabela.Colunas[c].Tipo);
    // The insert is stepped until it reports no more work, then reset for the next row.
    while (gravacao->Passo()) {
    }
    gravacao->Reinicia();
  }
  if (opcoes.Progresso) opcoes.Progresso(importada.Nome, importada.Lidas, total);
}

// Returns the outcome of one table. A missing or unreadable file is refused before the savepoint,
// since nothing has been written at that point.
TTabelaImportada ImportaTabela(const QString& origem, const TTabelaBase& tabela, TLadoBase& alvo,
                               const TOpcoesImportacao& opcoes) {
  TTabelaImportada importada;
  importada.Nome = tabela.NomeCompleto();
  // Ausencia only looks for the file without opening it, so a missing file is marked Ausente
  // rather than being treated as unreadable.
  if (const QString ausencia = TOrigemParadox::Ausencia(origem, tabela); !ausencia.isEmpty()) {
    importada.Recusa = ausencia;
    importada.Ausente = true;
    return importada;
  }
  std::unique_ptr<TOrigemParadox> fonte;
  try {
    fonte = std::make_unique<TOrigemParadox>(origem, tabela, opcoes.Senhas);
  } catch (const EErroBase& e) {
    importada.Recusa = e.Mensagem();
    return importada;
  }
  importada.Arquivo = fonte->Arquivo();
  importada.Avisos = fonte->Avisos();
  // a refused table leaves nothing: its rows go back to the point before it
  alvo.Executa(QStringLiteral("SAVEPOINT importacao"));
  try {
    ImportaLinhas(*fonte, tabela, alvo, opcoes, importada);
    // The count covers the whole table. It equals the rows just written only because PreparaVazio
    // left every table empty.
    importada.Gravadas = alvo.ContaLinhas(tabela);
    alvo.Executa(QStringLiteral("RELEASE SAVEPOINT importacao"));
  } catch (const TRecusaTabela& recusa) {
    importada.Recusa = recusa.Motivo;
  } catch (const EErroBase& e) {
    importada.Recusa = e.Mensagem();
  } catch (const EBancoDados& e) {
    throw EBancoDados(QStringLiteral("Tabela %1: %2").arg(importada.Nome, e.Mensagem()), e.Detalhe());
  }
  // Refusals caught above reach this point. Rolling back to the savepoint drops the table's rows,
  // and the release removes the savepoint so the next table can reuse its name.
  if (!importada.Importada()) {
    alvo.Executa(QStringLiteral("ROLLBACK TO SAVEPOINT importacao"));
    alvo.Executa(QStringLiteral("RELEASE SAVEPOINT importacao"));
    importada.Gravadas = 0;
  }
  return importada;
}

QString Nativo(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

}  // namespace

// The order is fixed: the store is opened, then the transaction begins (on a server, the schemas
// are created inside it), the destination is emptied or refused, then all tables are imported,
// then the transaction is committed.
TResumoImportacao TImportaParadox::Executa(const QString& origem, const QString& destino,
                                           const TOpcoesImportacao& opcoes) {
  if (origem.trimmed().isEmpty() || destino.trimmed().isEmpty())
    throw EErroBase(QStringLiteral("Informe a origem e o destino da importação."));
  if (!QFileInfo(origem).isDir())
    throw EErroBase(QStringLiteral("O diretório de origem %1 não existe.")
                        .arg(Nativo(QFileInfo(origem).absoluteFilePath())));
  TResumoImportacao resumo;
  resumo.Origem = Nativo(QFileInfo(origem).absoluteFilePath());
  TLadoBase alvo;
  try {
    alvo.AbreParaGravar(destino);
    // Destino is set only after the store opens, so the message below says nothing was written
    // only when there was a destination.
    resumo.Destino = alvo.Descricao();
    resumo.DestinoCriado = alvo.Criado();
    alvo.IniciaGravacao();
    alvo.PreparaVazio(opcoes.Substituir, QStringLiteral("importar os da origem"));
    for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
      resumo.Tabelas.push_back(ImportaTabela(origem, tabela, alvo, opcoes));
    alvo.Confirma();
  } catch (const EBancoDados& e) {
    alvo.Abandona();
    // Only the first line of the error detail is added to the message, in parentheses.
    const QString causa = e.Detalhe().section(u'\n', 0, 0);
    throw EErroBase(e.Mensagem() + (causa.isEmpty() ? QString() : QStringLiteral(" (") + causa + u')') +
                    (resumo.Destino.isEmpty()
                         ? QString()
                         : QStringLiteral(" Nada foi gravado em %1.").arg(resumo.Destino)));
  } catch (...) {
    alvo.Abandona();
    throw;
  }
  return resumo;
}

namespace {

// A value the store gives back, in the form TConversorParadox writes it.
std::optional<QString> ValorDaBase(const TComandoBanco& leitura, int coluna, TTipoColunaBase tipo) {
  if (leitura.Nulo(coluna)) return std::nullopt;
  switch (tipo) {
    case TTipoColunaBase::Inteiro:
    case TTipoColunaBase::Pequeno:
      return QString::number(leitura.Inteiro(coluna));
    case TTipoColunaBase::Valor: {
      const QString texto = leitura.Texto(coluna);
      const std::optional<TMoeda> valor = TMoeda::DeTexto(texto);
      return valor ? valor->ParaTextoCurto() : texto;
    }
    case TTipoColunaBase::Texto:
    case TTipoColunaBase::DataHora:
      break;
  }
  // The first 19 characters cover an ISO date and time to the second; shorter texts are kept
  // whole.
  return leitura.Texto(coluna).left(19);  // a server may add fractions of a second to a date
}

QString Mostra(const std::optional<QString>& valor) {
  return valor ? QStringLiteral("\"%1\"").arg(*valor) : QStringLiteral("nulo");
}

// The whole source table is loaded by key, then each store row removes its match. Store rows
// without a match are listed as destination-only, and keys left over at the end as source-only. If
// two source rows share a key, QHash::insert keeps the later one.
void ComparaTabela(const QString& origem, const TTabelaBase& tabela, TLadoBase& base,
                   const QStringList& senhas, TDiferencasTabela& resultado) {
  // LinhasDestino is counted before the source is opened, so it is filled in even when opening the
  // source throws.
  resultado.LinhasDestino = base.ContaLinhas(tabela);
  TOrigemParadox fonte(origem, tabela, senhas);
  QHash<QString, std::vector<TValorConvertido>> linhas;
  std::vector<TValorConvertido> linha;
  while (fonte.Proxima(linha)) {
    ++resultado.LinhasOrigem;
    linhas.insert(fonte.Chave(linha), linha);
  }
  const auto leitura = base.Conexao().Obtem(TEsquemaBase::ComandoLeitura(tabela, base.Dialeto()));
  const int colunas = static_cast<int>(tabela.Colunas.size());
  std::vector<TValorConvertido> daBase(tabela.Colunas.size());
  while (leitura->Passo()) {
    for (int c = 0; c < colunas; ++c)
      daBase[static_cast<std::size_t>(c)].Valor = ValorDaBase(*leitura, c, tabela.Colunas[c].Tipo);
    // Store rows are keyed with the source's key columns, so both sides build the same key text
    // for the same row.
    const QString chave = fonte.Chave(daBase);
    const auto achada = linhas.find(chave);
    if (achada == linhas.end()) {
      resultado.Diferencas << QStringLiteral("%1 (%2): só no destino").arg(tabela.NomeCompleto(), chave);
      continue;
    }
    for (int c = 0; c < colunas; ++c) {
      const std::optional<QString>& deOrigem = (*achada)[static_cast<std::size_t>(c)].Valor;
      const std::optional<QString>& deDestino = daBase[static_cast<std::size_t>(c)].Valor;
      if (deOrigem != deDestino)
        resultado.Diferencas << QStringLiteral("%1 (%2) \"%3\": origem %4, destino %5")
                                    .arg(tabela.NomeCompleto(), chave,
                                         QString::fromUtf8(tabela.Colunas[c].Nome), Mostra(deOrigem),
                                         Mostra(deDestino));
    }
    linhas.erase(achada);
  }
  for (auto i = linhas.cbegin(); i != linhas.cend(); ++i)
    resultado.Diferencas << QStringLiteral("%1 (%2): só na origem").arg(tabela.NomeCompleto(), i.key());
}

}  // namespace

// A failure to open the destination propagates to the caller. A table that cannot be compared
// records its error and the remaining tables are still compared. This path only reads and opens no
// transaction.
std::vector<TDiferencasTabela> TVerificaParadox::Executa(const QString& origem, const QString& destino,
                                                         const QStringList& senhas) {
  TLadoBase base;
  base.AbreExistente(destino);
  std::vector<TDiferencasTabela> resultado;
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas()) {
    TDiferencasTabela diferencas;
    diferencas.Nome = tabela.NomeCompleto();
    try {
      ComparaTabela(origem, tabela, base, senhas, diferencas);
    } catch (const EErroBase& e) {
      diferencas.Erro = e.Mensagem();
    } catch (const EBancoDados& e) {
      diferencas.Erro = e.Mensagem();
    }
    resultado.push_back(std::move(diferencas));
  }
  return resultado;
}
