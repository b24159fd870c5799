/*
 * Copies a price table's items into one partner's item list. Executa holds the table-items
 * controller and the kind's items reference for the run and runs ExecutaNaTransacao through
 * TTransacao::ComReinicio. Any exception is logged, the count is zeroed and false is returned.
 * Inside the transaction the table's items are fetched, and the partner's list is either deleted
 * or read into a set of present codes. Each table row not already present is copied into one
 * reusable record and inserted, then a journal entry is closed and the commit follows.
 */
#include "uCopiaParceiro.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "uCodigosPresentes.h"
#include "uColunas.h"
#include "uControlesSuspensos.h"
#include "uCopiaLinha.h"
#include "uFalhaItem.h"
#include "uGuardaController.h"
#include "uInterfacePersistencia.h"
#include "uModelos.h"
#include "uRegistroExecucao.h"
#include "uTipoParceiro.h"
#include "uTransacao.h"

TCopiaParceiro::TCopiaParceiro(const TTipoParceiro& tipo, QString codigoTabela, QString codigoParceiro,
                               bool sobrescreve)
    : FTipo(tipo),
      FCodigoTabela(std::move(codigoTabela)),
      FCodigoParceiro(std::move(codigoParceiro)),
      FSobrescreve(sobrescreve) {}

bool TCopiaParceiro::Executa(TBarraProgresso* progresso) {
  // the run's own controllers, freed however it ends
  TGuardaController<TVEN_TBPRITEController> tabela(ControllerTBPRITE);
  TGuardaReferencia itens(FTipo.Itens);
  const QString parceiro = FTipo.RotuloCodigo.toLower();
  try {
    tabela.Usa();
    itens.Usa();
    TTransacao::ComReinicio([&] {
      // The counter is reset inside the retried body, so a restarted attempt does not add to a
      // discarded attempt's count.
      FCopiados = 0;
      ExecutaNaTransacao(progresso);
    });
    return true;
  } catch (const std::exception& e) {
    FCopiados = 0;
    EscreveErroLog(
        QStringLiteral("Cópia da tabela %1 para o %2 %3 desfeita, a lista do %2 ficou como estava: ")
                .arg(FCodigoTabela, parceiro, FCodigoParceiro) +
            QString::fromUtf8(e.what()),
        e);
  }
  return false;
}

void TCopiaParceiro::ExecutaNaTransacao(TBarraProgresso* progresso) {
  TVEN_TBPRITEDaoBDE& origem = *ControllerTBPRITE->daoTBPRITE;
  TDaoBDE& destino = *FTipo.Itens.Dao();
  // The list key is the first two columns of the kind's item key, matched against the table code
  // and the partner code.
  const QStringList lista = FTipo.ChaveItens.first(2);
  const QVariantList chave{FCodigoTabela, FCodigoParceiro};

  TTransacao transacao;
  const QString parceiro = FTipo.RotuloCodigo + u' ' + FCodigoParceiro;
  TRegistroExecucao jornal({QStringLiteral("Cópia"),
                            QStringLiteral("Cópia da tabela %1 para o %2 %3")
                                .arg(FCodigoTabela, FTipo.RotuloCodigo.toLower(), FCodigoParceiro),
                            FCodigoTabela, parceiro,
                            FSobrescreve ? QStringLiteral("sobrescrevendo a lista")
                                         : QStringLiteral("mantendo os itens da lista")},
                           {{FTipo.TabelaItens, {FCodigoTabela, FCodigoParceiro}}});
  origem.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Coluna()}, {FCodigoTabela}, true);
  TDadosMemoria& dados = *origem.cdsTabela;
  TControlesSuspensos quietos(dados);
  if (progresso) progresso->DefineMaximo(dados.QuantidadeRegistros());

  // Read once: keeping the partner's items costs a search in memory per table item, not a read.
  TCodigosPresentes presentes;
  if (FSobrescreve) {
    // A refused delete throws, which abandons the transaction before anything is inserted.
    if (!destino.Excluir(lista, chave))
      throw std::runtime_error(
          QStringLiteral("os itens antigos da lista não puderam ser excluídos").toStdString());
  } else {
    presentes = TCodigosPresentes(destino, lista, chave);
  }

  std::unique_ptr<TClasseBase> registro = FTipo.NovoItem();
  // every column of the table item that the partner's items have, but the keys of the list
  const TCopiaLinha copia(dados, registro->Classe(),
                          {Col::TBPRITE::Codigo_da_Tabela.Campo(), FTipo.CampoCodigo});
  // Both key fields are set once on the record. The copy leaves them out, so they hold for every
  // row inserted.
  registro->GravaPropriedade(Col::TBPRITE::Codigo_da_Tabela.Campo(), FCodigoTabela);
  registro->GravaPropriedade(FTipo.CampoCodigo, FCodigoParceiro);
  // a table without items may come without fields: nothing to walk
  const TCampo* item = dados.ProcuraCampo(Col::TBPRITE::Codigo_do_Item.Campo());
  // Present codes are matched on the raw bytes of the current physical row when the item code is a
  // plain text field rather than a lookup, and on its text otherwise.
  const bool porBytes = item && item->Tipo() == TTipoCampo::Texto && !item->Pesquisa();
  int numero = 0;
  for (dados.Primeiro(); item && !dados.Fim(); dados.Proximo()) {
    const bool jaTem = !FSobrescreve && (porBytes ? presentes.Contem(item->BytesNa(dados.LinhaFisicaAtual()))
                                                  : presentes.Contem(item->ComoTexto().toStdString()));
    if (!jaTem) {
      copia.Copia(*registro);
      // A failed insert throws with the item's code, so the commit below is never reached.
      if (!destino.Inserir(*registro))
        throw std::runtime_error(
            MotivoFalhaItem(destino, item->ComoTexto(), QStringLiteral("copiado")).toStdString());
      ++FCopiados;
    }
    // Progress advances for every table row, copied or skipped, so it ends at the maximum set
    // above.
    if (progresso) progresso->DefinePosicao(++numero);
  }
  jornal.Conclui();
  transacao.Confirma();
}
