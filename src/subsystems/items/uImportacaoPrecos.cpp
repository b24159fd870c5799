/*
 * Brings prices from rows of cells into a price table. Sugere looks for a heading row to propose
 * the mapping. The constructor runs Compara, which loads every stored code and price of the table
 * in one query and classifies each data row against them. Grava, called afterwards, writes only
 * the rows left Alterado, in one transaction. Each update is guarded by the price read during the
 * comparison, so a price changed in between aborts the whole write.
 */
#include "uImportacaoPrecos.h"

#include <QHash>
#include <utility>

#include "uColunas.h"
#include "uConsulta.h"
#include "uETabPrecos.h"
#include "uInterfacePersistencia.h"
#include "uLeitorCsv.h"
#include "uRegistroExecucao.h"
#include "uRegrasPreco.h"
#include "uRotinas.h"
#include "uTabelas.h"
#include "uTransacao.h"

namespace {

namespace I = Col::TBPRITE;

// The largest amount a price column holds (NUMERIC(15,4)).
const TMoeda PrecoMaximo = TMoeda::DeBruto(999'999'999'999'999);

// A heading without accents, case or surrounding blanks: "Preço (R$)" -> "preco (r$)".
QString Simplifica(const QString& texto) {
  // Decomposition splits an accented letter into its base letter and a combining mark, and the
  // marks are dropped, so "ç" becomes "c".
  QString simples;
  for (const QChar c : texto.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) simples += c.toLower();
  return simples.trimmed();
}

const TCelula& CelulaEm(const std::vector<TCelula>& linha, int coluna) {
  // A column of -1 (unmapped) or one past the end of a short row reads as this blank cell rather
  // than out of range.
  static const TCelula vazia;
  return coluna >= 0 && static_cast<std::size_t>(coluna) < linha.size()
             ? linha[static_cast<std::size_t>(coluna)]
             : vazia;
}

}  // namespace

TMapeamentoPrecos TImportacaoPrecos::Sugere(const TLinhas& linhas) {
  // Each row starts a fresh mapping, and within a row the first matching cell of each kind wins.
  // For a row "Código | Descrição | Preço" at index 3, the result is code column 0, price column 2
  // and PrimeiraLinha 4.
  for (std::size_t l = 0; l < linhas.size(); ++l) {
    TMapeamentoPrecos mapa;
    for (std::size_t c = 0; c < linhas[l].size(); ++c) {
      const QString titulo = Simplifica(linhas[l][c].Texto());
      if (mapa.ColunaCodigo < 0 && titulo.startsWith(u"cod")) mapa.ColunaCodigo = static_cast<int>(c);
      if (mapa.ColunaPreco < 0 && titulo.startsWith(u"preco")) mapa.ColunaPreco = static_cast<int>(c);
    }
    if (mapa.Valido()) {
      mapa.PrimeiraLinha = static_cast<int>(l) + 1;
      return mapa;
    }
  }
  // The default mapping has both columns at -1, so it is invalid.
  return {};
}

TImportacaoPrecos::TImportacaoPrecos(QString tabela, const TLinhas& linhas, TMapeamentoPrecos mapa)
    : FTabela(std::move(tabela)), FMapa(mapa) {
  Compara(linhas);
}

int TImportacaoPrecos::Quantidade(TSituacaoPreco situacao) const {
  int n = 0;
  // The comparison adds 1 for each row in that situation.
  for (const TLinhaImportada& l : FLinhas) n += l.Situacao == situacao;
  return n;
}

// A code as the item detail completes a typed one: upper case, zeros on the left to ten characters.
QString TImportacaoPrecos::CodigoDe(const TCelula& celula) {
  // An integer cell is written as plain decimal digits; a text cell is trimmed and upper-cased,
  // then widened to LarguraCodigo by FormataTexto.
  const QString texto = celula.Tipo() == TTipoCelula::Inteiro ? QString::number(celula.Inteiro())
                                                              : celula.Texto().trimmed().toUpper();
  // A blank cell gives an empty code, which matches no stored item.
  return texto.isEmpty() ? QString() : FormataTexto(texto, LarguraCodigo, u'N');
}

std::optional<TMoeda> TImportacaoPrecos::PrecoDe(const TCelula& celula) {
  std::optional<TMoeda> preco =
      celula.Tipo() == TTipoCelula::Texto ? TLeitorCsv::LeValor(celula.Texto()) : celula.ComoValor();
  // Negative prices and prices above PrecoMaximo are treated as not prices.
  if (preco && (*preco < TMoeda() || *preco > PrecoMaximo)) return std::nullopt;
  return preco;
}

void TImportacaoPrecos::Compara(const TLinhas& linhas) {
  QHash<QString, TMoeda> gravados;
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << "select " + I::Codigo_do_Item.Citada() + ", " + I::Preco_Unitario.Citada() + " from " +
                      ReferenciaTabela(ttbVEN_TBPRITE) + " where " + I::Codigo_da_Tabela.Citada() +
                      " = :pTabela";
  consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(FTabela);
  for (consulta.Open(); !consulta.Eof(); consulta.Next())
    gravados.insert(consulta.Texto(0), consulta.Nulo(1) ? TMoeda() : TMoeda::DeDouble(consulta.Float(1)));
  consulta.Close();

  QHash<QString, int> vezes;  // how often each code is in the file
  // A negative PrimeiraLinha is read as 0.
  for (std::size_t l = static_cast<std::size_t>(std::max(0, FMapa.PrimeiraLinha)); l < linhas.size(); ++l) {
    const TCelula& celulaCodigo = CelulaEm(linhas[l], FMapa.ColunaCodigo);
    const TCelula& celulaPreco = CelulaEm(linhas[l], FMapa.ColunaPreco);
    // Only rows blank in both mapped cells are dropped; a row with just one of the two is still
    // kept and classified.
    if (celulaCodigo.Vazia() && celulaPreco.Vazia()) continue;  // a blank row
    TLinhaImportada linha;
    // The row number is 1-based, like a spreadsheet's.
    linha.LinhaArquivo = static_cast<int>(l) + 1;
    linha.Codigo = CodigoDe(celulaCodigo);
    // TextoPreco keeps the price as the file shows it, so that an invalid price can still be
    // displayed.
    linha.TextoPreco = celulaPreco.Tipo() == TTipoCelula::Valor ? celulaPreco.Valor().ParaTextoCurto(u',')
                                                                : celulaPreco.Texto();
    const std::optional<TMoeda> preco = PrecoDe(celulaPreco);
    const auto gravado = gravados.constFind(linha.Codigo);
    // An unknown code takes precedence over an invalid price, and such a row gets no PrecoAtual.
    if (gravado == gravados.cend()) {
      linha.Situacao = TSituacaoPreco::Desconhecido;
    } else if (!preco) {
      linha.Situacao = TSituacaoPreco::Invalido;
      linha.PrecoAtual = *gravado;
    } else {
      linha.PrecoAtual = *gravado;
      linha.PrecoNovo = *preco;
      linha.Situacao = *preco == *gravado ? TSituacaoPreco::Inalterado : TSituacaoPreco::Alterado;
    }
    ++vezes[linha.Codigo];
    FLinhas.push_back(std::move(linha));
  }
  // This needs a second pass because a code's count is known only after every row has been read.
  // Duplicado replaces Alterado, Inalterado and Invalido, so none of those rows is written, while
  // Desconhecido rows keep their situation.
  for (TLinhaImportada& linha : FLinhas)
    if (!linha.Codigo.isEmpty() && vezes.value(linha.Codigo) > 1 &&
        linha.Situacao != TSituacaoPreco::Desconhecido)
      linha.Situacao = TSituacaoPreco::Duplicado;
}

int TImportacaoPrecos::Grava() {
  // The last condition matches only while the stored price, NULL counting as 0, still equals the
  // price read during the comparison.
  const QString texto = "update " + ReferenciaTabela(ttbVEN_TBPRITE) + " set " + I::Preco_Unitario.Citada() +
                        " = :aPreco, " + I::Taxa_Ultimo_Reajuste.Citada() + " = :aTaxa, " +
                        I::Data_Ultimo_Reajuste.Citada() + " = :aData where " + I::Codigo_da_Tabela.Citada() +
                        " = :pTabela and " + I::Codigo_do_Item.Citada() + " = :pItem and coalesce(" +
                        I::Preco_Unitario.Citada() + ", 0) = :pPrecoLido";
  int gravados = 0;
  // The body may run more than once, so the count restarts at zero on each run.
  TTransacao::ComReinicio([&] {
    gravados = 0;
    TTransacao transacao;
    // A journal entry for this table, completed only after every update has succeeded.
    TRegistroExecucao jornal({QStringLiteral("Importação"),
                              QStringLiteral("Preços importados na tabela %1").arg(FTabela),
                              FTabela,
                              {},
                              {}},
                             {{ttbVEN_TBPRITE, {FTabela}}});
    TConsulta consulta(&SessaoPersistencia());
    consulta.SQL << texto;
    // One prepared statement serves every row; only its parameters change.
    consulta.MantemPreparado(true);
    // One timestamp is shared by every row of this import.
    const TDataHora agora = TDataHora::Agora();
    for (const TLinhaImportada& linha : FLinhas) {
      if (linha.Situacao != TSituacaoPreco::Alterado) continue;
      consulta.ParamByName(QStringLiteral("aPreco")).DefineMoeda(linha.PrecoNovo);
      consulta.ParamByName(QStringLiteral("aTaxa"))
          .DefineMoeda(TRegrasPreco::TaxaPelosPrecos(linha.PrecoAtual, linha.PrecoNovo));
      consulta.ParamByName(QStringLiteral("aData")).DefineDataHora(agora);
      consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(FTabela);
      consulta.ParamByName(QStringLiteral("pItem")).DefineTexto(linha.Codigo);
      consulta.ParamByName(QStringLiteral("pPrecoLido")).DefineMoeda(linha.PrecoAtual);
      // the price shown before the import is the one replaced, or nothing is
      if (consulta.ExecSQL() != 1)
        throw ETabPrecos(
            QStringLiteral("O preço do item %1 da tabela %2 mudou depois da conferência do arquivo; "
                           "nenhum preço foi gravado. Importe o arquivo de novo.")
                .arg(linha.Codigo, FTabela));
      ++gravados;
    }
    jornal.Conclui();
    // Confirma is reached only after every row has been updated; a throw before this line leaves
    // the transaction unconfirmed.
    transacao.Confirma();
  });
  // Zero when no row is Alterado, in which case the transaction still runs and the journal is
  // still completed.
  return gravados;
}
