/*
 * Raises the prices of one table's items by a percentage inside a transaction that ComReinicio may
 * run more than once, with one journal record per attempt. Executa resets the counters at each
 * attempt and turns any exception into false plus an error log line. ExecutaNaTransacao reads
 * every item of the table, skips items without a price and items whose stock item fails the
 * filters, and writes each remaining row back. Each written row gets the new price, the run's date
 * and rate and, when asked, an adjusted base value. Descricao, Abertos and DescricaoExecucao build
 * the journal's wording.
 */
#include "uReajusteTabela.h"

#include <memory>
#include <utility>

#include "uColunas.h"
#include "uControllerDaExecucao.h"
#include "uControllers.h"
#include "uCopiaLinha.h"
#include "uDadosMemoria.h"
#include "uFalhaItem.h"
#include "uInterfacePersistencia.h"
#include "uModelos.h"
#include "uRegistroExecucao.h"
#include "uTransacao.h"

namespace {

// The update key is the table code plus the item code.
const QStringList ChavesItem{Col::TBPRITE::Codigo_da_Tabela.Coluna(), Col::TBPRITE::Codigo_do_Item.Coluna()};

}  // namespace

// Only the filters that are set are listed, in a fixed order. For example, type "T" and brand "12"
// give "tipo T, marca 12".
QString TFiltrosReajuste::Descricao() const {
  QStringList partes;
  const std::pair<const QString*, const char*> filtros[] = {
      {&TipoItem, "tipo"}, {&Familia, "família"}, {&Grupo, "grupo"}, {&Marca, "marca"}, {&Cor, "cor"}};
  for (const auto& [codigo, nome] : filtros)
    if (!codigo->isEmpty()) partes << QString::fromUtf8(nome) + u' ' + *codigo;
  return partes.join(QStringLiteral(", "));
}

// True when no filter is set, in which case every item passes.
bool TFiltrosReajuste::Abertos() const {
  return TipoItem.isEmpty() && Familia.isEmpty() && Grupo.isEmpty() && Marca.isEmpty() && Cor.isEmpty();
}

TReajusteTabela::TReajusteTabela(QString codigoTabela, TOpcoesReajuste opcoes)
    : FCodigo_da_Tabela(std::move(codigoTabela)), FOpcoes(std::move(opcoes)) {}

TMoeda TReajusteTabela::Reajusta(TMoeda valor, TMoeda percentual) {
  return valor.AcrescidaEmCentavos(percentual);
}

bool TReajusteTabela::Executa(TBarraProgresso* progresso) {
  try {
    // The body may run again after a restart, and resetting the counters here keeps a retry from
    // adding to the earlier attempt's counts.
    TTransacao::ComReinicio([&] {
      FReajustados = 0;
      FLidos = 0;
      ExecutaNaTransacao(progresso);
    });
    return true;
  } catch (const std::exception& e) {
    // Only the adjusted count is reset; FLidos keeps what the last attempt read.
    FReajustados = 0;
    EscreveErroLog("Reajuste da tabela " + FCodigo_da_Tabela +
                       " desfeito, nenhum preço foi alterado: " + QString::fromUtf8(e.what()),
                   e);
  }
  return false;
}

// Whether the item's stock item matches every filter that is set; no stock item never matches.
bool TReajusteTabela::PassaFiltros(const QString& codigoItem) const {
  const TFiltrosReajuste& f = FOpcoes.Filtros;
  // With no filter set, the stock data is never consulted, so a missing stock dataset does not
  // matter.
  if (f.Abertos()) return true;
  TDadosMemoria* itens = FOpcoes.ItensEstoque;
  // With a filter set but no stock dataset, every item fails and nothing is adjusted.
  if (!itens) return false;
  const int linha = itens->ProcuraLinha(Col::TBPRITE::Codigo_do_Item.Campo(), {codigoItem});
  if (linha < 0) return false;
  const std::pair<const QString*, const char*> filtros[] = {
      {&f.TipoItem, Col::TBPRITE::Tipo_do_Item.Propriedade},
      {&f.Familia, Col::ITENS::Codigo_da_Familia.Propriedade},
      {&f.Grupo, Col::ITENS::Codigo_do_Grupo.Propriedade},
      {&f.Marca, Col::ITENS::Codigo_da_Marca.Propriedade},
      {&f.Cor, Col::ITENS::Codigo_da_Cor_Tecido.Propriedade}};
  for (const auto& [codigo, coluna] : filtros) {
    if (codigo->isEmpty()) continue;
    // The comparison is on exact text, so the codes must match the stock column as stored.
    if (itens->CampoPorNome(QString::fromLatin1(coluna)).TextoNa(linha) != *codigo) return false;
  }
  return true;
}

void TReajusteTabela::ExecutaNaTransacao(TBarraProgresso* progresso) {
  TControllerDaExecucao controller;
  TVEN_TBPRITEDaoBDE& dao = controller.Dao();
  TTransacao transacao;
  TRegistroExecucao jornal(DescricaoExecucao(), {{ttbVEN_TBPRITE, {FCodigo_da_Tabela}}});
  dao.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Coluna()}, {FCodigo_da_Tabela}, true);
  TDadosMemoria& dados = *dao.cdsTabela;
  if (progresso) progresso->DefineMaximo(dados.QuantidadeRegistros());

  TCampo& item = dados.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Campo());
  TCampo& preco = dados.CampoPorNome(Col::TBPRITE::Preco_Unitario.Campo());
  TCampo& base = dados.CampoPorNome(Col::TBPRITE::Valor_Base.Campo());
  // the row as read, but the table's code and the adjustment's date and rate; prices are set below;
  // its texts are written straight from the row's bytes
  const QStringList daExecucao{Col::TBPRITE::Codigo_da_Tabela.Campo(),
                               Col::TBPRITE::Data_Ultimo_Reajuste.Campo(),
                               Col::TBPRITE::Taxa_Ultimo_Reajuste.Campo(),
                               Col::TBPRITE::Preco_Unitario.Campo(), Col::TBPRITE::Valor_Base.Campo()};
  TTextosDaLinha textos = TTextosDaLinha::Todos(dados, TVEN_TBPRITE::ClasseEstatica(), daExecucao);
  // These lists name the columns the copy leaves out: the run's own values, the two prices, and
  // the texts written from the row's bytes.
  const TCopiaLinha copia(dados, TVEN_TBPRITE::ClasseEstatica(), daExecucao + textos.Propriedades());

  // One record is reused for every row. Table code, date and rate are set once here, and the rest
  // is overwritten per row by the copy and the price setters.
  auto registro = std::make_unique<TVEN_TBPRITE>();
  registro->SetCodigo_da_Tabela(FCodigo_da_Tabela);
  registro->SetData_Ultimo_Reajuste(FOpcoes.Data);
  registro->SetTaxa_Ultimo_Reajuste(FOpcoes.Percentual);
  int numero = 0;
  for (dados.Primeiro(); !dados.Fim(); dados.Proximo()) {
    ++FLidos;
    const TMoeda precoAtual = preco.ComoMoeda();
    // With AjustaNegativos, only a zero price is skipped and negative prices are adjusted; without
    // it, zero and negative prices are both skipped, so -5 stays -5.
    const bool semPreco = FOpcoes.AjustaNegativos ? precoAtual.Zero() : precoAtual <= TMoeda();
    // The item code is read only for priced rows; skipped rows never reach the filter or the
    // update.
    const QString codigoItem = semPreco ? QString() : item.ComoTexto();
    if (!semPreco && PassaFiltros(codigoItem)) {
      copia.Copia(*registro);
      textos.DefineLinha(dados.LinhaFisicaAtual());
      // Rounding applies to the unit price only; the base value is written unrounded.
      registro->SetPreco_Unitario(FOpcoes.Arredondamento.Aplica(Reajusta(precoAtual, FOpcoes.Percentual)));
      const TMoeda baseAtual = base.ComoMoeda();
      registro->SetValor_Base(FOpcoes.AjustaValorBase ? Reajusta(baseAtual, FOpcoes.Percentual) : baseAtual);
      // The runtime_error ends the attempt before Confirma, and Executa catches it as a
      // std::exception and returns false.
      if (!dao.Atualizar(*registro, textos, ChavesItem, {FCodigo_da_Tabela, codigoItem}))
        throw std::runtime_error(MotivoFalhaItem(dao, codigoItem, QStringLiteral("gravado")).toStdString());
      ++FReajustados;
    }
    // The bar counts every row read, adjusted or skipped, up to the maximum set above.
    if (progresso) progresso->DefinePosicao(++numero);
  }
  jornal.Conclui();
  transacao.Confirma();
}

TDescricaoExecucao TReajusteTabela::DescricaoExecucao() const {
  // The percentage is shown with a comma decimal separator and a trailing "%".
  const QString percentual = FOpcoes.Percentual.ParaTextoCurto(u',') + u'%';
  QString parametros =
      QStringLiteral("percentual %1; data %2").arg(percentual, FOpcoes.Data.ParaTextoBr().left(10));
  if (!FOpcoes.Filtros.Abertos()) parametros += QStringLiteral("; ") + FOpcoes.Filtros.Descricao();
  if (!FOpcoes.AjustaValorBase) parametros += QStringLiteral("; valor base mantido");
  // The description only notes " (com filtros)"; which filters were used goes into the parameters
  // text.
  return {QStringLiteral("Reajuste"),
          QStringLiteral("Reajuste de %1 na tabela %2%3")
              .arg(percentual, FCodigo_da_Tabela,
                   FOpcoes.Filtros.Abertos() ? QString() : QStringLiteral(" (com filtros)")),
          FCodigo_da_Tabela,
          {},
          parametros};
}
