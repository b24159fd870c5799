/*
 * Deletes one price table's rows from seven tables, the dependent tables first and the header
 * last, all inside one transaction together with a journal record that covers every journaled
 * table for that code. Executa wraps ExcluiNaTransacao and turns a rolled-back transaction into an
 * EExclusaoTabela that carries the store's message; a failed single delete raises EExclusaoTabela
 * directly from Exclui. Because locals are destroyed in reverse order, the journal and the
 * transaction end before the run's controllers are freed.
 */
#include "uExclusaoTabela.h"

#include <memory>
#include <vector>

#include "uColunas.h"
#include "uControllers.h"
#include "uEBancoDados.h"
#include "uGuardaController.h"
#include "uJornal.h"
#include "uPreviaExecucao.h"
#include "uRegistroExecucao.h"
#include "uTransacao.h"

namespace {

// The same column name is the key for all seven deletes, dependent tables included.
const QString ColunaTabela = Col::TBPRCAB::Codigo_da_Tabela.Coluna();

// The dependent-table controllers of one run, freed at its end, also when it fails.
struct TControllersExclusao {
  TGuardaController<TVEN_TBPRITEController> Itens{ControllerTBPRITE};
  TGuardaController<TVEN_TBPRCLIController> Clientes{ControllerTBPRCLI};
  TGuardaController<TVEN_TBPRCITController> ItensClientes{ControllerTBPRCIT};
  TGuardaController<TVEN_TBPRREPController> Representantes{ControllerTBPRREP};
  TGuardaController<TVEN_TBPRRITController> ItensRepresentantes{ControllerTBPRRIT};
  TGuardaController<TVEN_TBPRCPGController> Condicoes{ControllerTBPRCPG};
};

template <class T>
TDaoBDE& DaoDe(TGuardaController<T>& guarda) {
  // The reference is only good while the guard, and so the run's TControllersExclusao, is alive.
  return *guarda.Toma().Dao();
}

void Exclui(TDaoBDE& dao, const QString& codigo, const char* tabela) {
  // A false return becomes an exception that names the table. Thrown inside the transaction, it
  // leaves before Confirma is reached.
  if (!dao.Excluir({ColunaTabela}, {codigo}))
    throw EExclusaoTabela(QStringLiteral("Tabela %1 não excluída: falha ao excluir de %2; nada foi apagado.")
                              .arg(codigo, QString::fromLatin1(tabela)));
}

// The store's account of a failure that ended the run, under the run's name; its detail goes
// to the technical log.
EExclusaoTabela FalhaDoBanco(const QString& codigo, const EBancoDados& erro) {
  const QString mensagem = QStringLiteral("Tabela %1 não excluída: %2").arg(codigo, erro.Mensagem());
  EBancoDados::RegistraDetalhe(erro, mensagem);
  return EExclusaoTabela(mensagem);
}

}  // namespace

std::vector<TListaPrevia> TExclusaoTabela::ListasDaPrevia(const QString& codigoTabela) {
  return {{ttbVEN_TBPRITE, codigoTabela},
          {ttbVEN_TBPRCIT, codigoTabela, Col::TBPRCIT::Codigo.Coluna(), {}, {}, QStringLiteral("Clientes")},
          {ttbVEN_TBPRRIT,
           codigoTabela,
           Col::TBPRRIT::Codigo_do_Representante.Coluna(),
           {},
           {},
           QStringLiteral("Representantes")}};
}

void TExclusaoTabela::Executa(const QString& codigoTabela, TBarraProgresso* progresso) {
  try {
    ExcluiNaTransacao(codigoTabela, progresso);
  } catch (const ETransacaoDesfeita& e) {
    // Only a rolled-back transaction is converted here; an EExclusaoTabela from Exclui passes
    // through unchanged.
    throw FalhaDoBanco(codigoTabela, e);
  }
}

void TExclusaoTabela::ExcluiNaTransacao(const QString& codigoTabela, TBarraProgresso* progresso) {
  TControllersExclusao controllers;
  TTransacao transacao;
  std::vector<TAlcanceJornal> alcance;
  // Every table the journal knows is in scope, each narrowed to this table's code.
  for (TTabelas tabela : TJornal::Tabelas()) alcance.push_back({tabela, {codigoTabela}});
  TRegistroExecucao jornal({QStringLiteral("Exclusão"),
                            QStringLiteral("Exclusão da tabela %1").arg(codigoTabela),
                            codigoTabela,
                            {},
                            {}},
                           std::move(alcance));
  // Each step adds 10 after its delete succeeds, so the third step leaves the bar at 30 and the
  // seventh at 70.
  int posicao = 0;
  const auto passo = [&](TDaoBDE& dao, const char* tabela) {
    Exclui(dao, codigoTabela, tabela);
    posicao += 10;
    if (progresso) progresso->DefinePosicao(posicao);
  };
  passo(DaoDe(controllers.Itens), "VEN_TBPRITE");
  passo(DaoDe(controllers.Clientes), "VEN_TBPRCLI");
  passo(DaoDe(controllers.ItensClientes), "VEN_TBPRCIT");
  passo(DaoDe(controllers.Representantes), "VEN_TBPRREP");
  passo(DaoDe(controllers.ItensRepresentantes), "VEN_TBPRRIT");
  passo(DaoDe(controllers.Condicoes), "VEN_TBPRCPG");
  // The header through the main window's controller; a run without one uses its own.
  std::unique_ptr<TVEN_TBPRCABController> proprio;
  // The own controller exists only when the main window has none, and the unique_ptr frees it on
  // return or on a throw.
  if (!ControllerTBPRCAB) proprio = std::make_unique<TVEN_TBPRCABController>();
  passo(*(ControllerTBPRCAB ? ControllerTBPRCAB : proprio.get())->daoTBPRCAB, "VEN_TBPRCAB");
  // Reached only when all seven deletes succeeded; the journal is closed before the commit.
  jornal.Conclui();
  transacao.Confirma();
}
