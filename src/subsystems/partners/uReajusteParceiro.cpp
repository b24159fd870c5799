/*
 * Executa borrows the items controller through a guard and runs ExecutaNaTransacao inside
 * TTransacao::ComReinicio. Any std::exception becomes false, a zero count and a line in the error
 * log. ExecutaNaTransacao reads the partner's items by table and partner, journals the run, and
 * writes each row priced above 0 back as a copy with a new price, rate and date. A write that
 * fails throws, which aborts the transaction.
 */
#include "uReajusteParceiro.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "uColunas.h"
#include "uControlesSuspensos.h"
#include "uCopiaLinha.h"
#include "uFalhaItem.h"
#include "uInterfacePersistencia.h"
#include "uRegistroExecucao.h"
#include "uTipoParceiro.h"
#include "uTransacao.h"

TReajusteParceiro::TReajusteParceiro(const TTipoParceiro& tipo, QString codigoTabela, QString codigoParceiro,
                                     TMoeda percentual, TDataHora data, TArredondamento arredondamento)
    : FTipo(tipo),
      FCodigoTabela(std::move(codigoTabela)),
      FCodigoParceiro(std::move(codigoParceiro)),
      FPercentual(percentual),
      FData(data),
      FArredondamento(arredondamento) {}

bool TReajusteParceiro::Executa(TBarraProgresso* progresso) {
  // The guard frees the controller only if it created it, so a controller already open elsewhere
  // survives the run.
  TGuardaReferencia itens(FTipo.Itens);  // the run's own controller, freed however it ends
  try {
    // Usa is inside the try, so a failure to get the controller is logged and returns false.
    itens.Usa();
    TTransacao::ComReinicio([&] {
      // The count is reset at each start, so a restarted run does not count items twice.
      FReajustados = 0;
      ExecutaNaTransacao(progresso);
    });
    return true;
  } catch (const std::exception& e) {
    // Nothing was committed, so no item counts as adjusted.
    FReajustados = 0;
    EscreveErroLog(QStringLiteral("Reajuste da tabela %1 do %2 %3 desfeito, nenhum preço foi alterado: ")
                           .arg(FCodigoTabela, FTipo.RotuloCodigo.toLower(), FCodigoParceiro) +
                       QString::fromUtf8(e.what()),
                   e);
  }
  return false;
}

void TReajusteParceiro::ExecutaNaTransacao(TBarraProgresso* progresso) {
  TDaoBDE& dao = *FTipo.Itens.Dao();
  TTransacao transacao;
  TRegistroExecucao jornal({QStringLiteral("Reajuste"),
                            QStringLiteral("Reajuste de %1% na tabela %2 do %3 %4")
                                .arg(FPercentual.ParaTextoCurto(u','), FCodigoTabela,
                                     FTipo.RotuloCodigo.toLower(), FCodigoParceiro),
                            FCodigoTabela, FTipo.RotuloCodigo + u' ' + FCodigoParceiro,
                            QStringLiteral("percentual %1%").arg(FPercentual.ParaTextoCurto(u','))},
                           {{FTipo.TabelaItens, {FCodigoTabela, FCodigoParceiro}}});
  // The search uses the first two item key columns, table then partner, matched to the two codes
  // in the same order.
  dao.BuscaValores(FTipo.ChaveItens.first(2), {FCodigoTabela, FCodigoParceiro}, true);
  TDadosMemoria& dados = *dao.cdsTabela;
  TControlesSuspensos quietos(dados);
  // The maximum is every row read, including those that will be skipped.
  if (progresso) progresso->DefineMaximo(dados.QuantidadeRegistros());
  // a list without items may come without fields: nothing to walk
  const TCampo* item = dados.ProcuraCampo(Col::TBPRITE::Codigo_do_Item.Campo());
  const TCampo* preco = dados.ProcuraCampo(Col::TBPRITE::Preco_Unitario.Campo());
  // With no such fields, the journal and the transaction still complete, and Executa returns true
  // with 0 adjusted.
  if (!item || !preco) {
    jornal.Conclui();
    transacao.Confirma();
    return;
  }

  // One record object is reused for every row.
  std::unique_ptr<TClasseBase> registro = FTipo.NovoItem();
  // the row as read (keys, description, unit, type, promotion) but the price, rate and date
  const TCopiaLinha copia(dados, registro->Classe(),
                          {Col::TBPRITE::Preco_Unitario.Campo(), Col::TBPRITE::Data_Ultimo_Reajuste.Campo(),
                           Col::TBPRITE::Taxa_Ultimo_Reajuste.Campo()});
  registro->GravaPropriedade(Col::TBPRITE::Data_Ultimo_Reajuste.Campo(), QVariant::fromValue(FData));
  registro->GravaPropriedade(Col::TBPRITE::Taxa_Ultimo_Reajuste.Campo(), QVariant::fromValue(FPercentual));
  // The price's property index is looked up once, outside the loop.
  const int indicePreco = registro->Classe().IndicePropriedade(Col::TBPRITE::Preco_Unitario.Campo());
  int numero = 0;
  for (dados.Primeiro(); !dados.Fim(); dados.Proximo()) {
    const TMoeda precoAtual = preco->ComoMoeda();
    // Rows priced 0 or below are skipped but still advance the progress bar.
    if (precoAtual > TMoeda()) {
      // The item code is read before the copy, because it is the third key value for Atualizar.
      const QString codigoItem = item->ComoTexto();
      copia.Copia(*registro);
      registro->GravaPropriedade(
          indicePreco,
          QVariant::fromValue(FArredondamento.Aplica(precoAtual.AcrescidaEmCentavos(FPercentual))));
      // The key values follow ChaveItens order: table, partner, item. A false result is turned
      // into an exception that Executa catches.
      if (!dao.Atualizar(*registro, FTipo.ChaveItens, {FCodigoTabela, FCodigoParceiro, codigoItem}))
        throw std::runtime_error(MotivoFalhaItem(dao, codigoItem, QStringLiteral("gravado")).toStdString());
      ++FReajustados;
    }
    // The progress position counts rows read, not rows adjusted.
    if (progresso) progresso->DefinePosicao(++numero);
  }
  // The journal is concluded before the commit, as in the early return for a list without fields.
  jornal.Conclui();
  transacao.Confirma();
}
