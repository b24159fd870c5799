/*
 * Copies a price table to a new code: first a header row appended to the main list and inserted,
 * then each item row of the source inserted under the new code, inside one TTransacao and logged
 * by TRegistroExecucao. Any exception from either step lands in Executa's catch, which runs
 * without Conclui or Confirma having been called, takes the new header out of the in-memory list,
 * zeroes the count and writes the error log. TPosicaoLista keeps the main list's current row and
 * its bound controls still during the work and restores them on every way out.
 */
#include "uCopiaTabela.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "uColunas.h"
#include "uControllerDaExecucao.h"
#include "uControllers.h"
#include "uCopiaLinha.h"
#include "uDadosMemoria.h"
#include "uETabPrecos.h"
#include "uFalhaItem.h"
#include "uInterfacePersistencia.h"
#include "uModelos.h"
#include "uRegistroExecucao.h"
#include "uTransacao.h"

namespace {

class ECopia : public ETabPrecos {
 public:
  using ETabPrecos::ETabPrecos;
};

void Falha(const QString& mensagem) { throw ECopia(mensagem.toStdString()); }

// Keeps the current row of the main list and its bound controls quiet while the copy works on it.
class TPosicaoLista {
 public:
  // The bookmark is taken before the controls are suspended; the destructor cancels any pending
  // row, returns to the bookmark and resumes the controls.
  explicit TPosicaoLista(TDadosMemoria& dados) : FDados(dados), FMarcador(dados.Marcador()) {
    FDados.SuspendeControles();
  }
  // A header row still pending was never stored: it is dropped, not posted.
  ~TPosicaoLista() {
    if (FDados.Editando()) FDados.Cancela();
    FDados.VaiParaMarcador(FMarcador);
    FDados.RetomaControles();
  }
  TPosicaoLista(const TPosicaoLista&) = delete;
  TPosicaoLista& operator=(const TPosicaoLista&) = delete;

 private:
  TDadosMemoria& FDados;
  TMarcador FMarcador;
};

}  // namespace

TCopiaTabela::TCopiaTabela(QString codigoOrigem, QString codigoNovo, QString descricaoNova)
    : FCodigoOrigem(std::move(codigoOrigem)),
      FCodigoNovo(std::move(codigoNovo)),
      FDescricaoNova(std::move(descricaoNova)) {}

bool TCopiaTabela::Executa(TBarraProgresso* progresso) {
  FCopiados = 0;
  TDadosMemoria& lista = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  bool cabecalhoNaLista = false;
  try {
    // These objects are destroyed when the try block ends, before any handler runs, so
    // RemoveCabecalhoDaLista opens its own TPosicaoLista.
    TPosicaoLista posicao(lista);
    TTransacao transacao;
    TRegistroExecucao jornal(
        {QStringLiteral("Cópia"),
         QStringLiteral("Cópia da tabela %1 para a tabela %2").arg(FCodigoOrigem, FCodigoNovo),
         FCodigoNovo,
         {},
         QStringLiteral("origem %1; descrição %2").arg(FCodigoOrigem, FDescricaoNova)},
        {{ttbVEN_TBPRCAB, {FCodigoNovo}}, {ttbVEN_TBPRITE, {FCodigoNovo}}});
    CopiaCabecalho();
    // Set only once the header is inserted and stored: if CopiaCabecalho fails, it has already
    // cancelled its own row.
    cabecalhoNaLista = true;
    CopiaItens(progresso);
    jornal.Conclui();
    transacao.Confirma();
    return true;
  } catch (const std::exception& e) {
    if (cabecalhoNaLista) RemoveCabecalhoDaLista();
    // Zeroed so a caller never sees a count of items from a copy that was undone.
    FCopiados = 0;
    EscreveErroLog("Cópia da tabela " + FCodigoOrigem + " para " + FCodigoNovo +
                       " desfeita, nada foi gravado: " + QString::fromUtf8(e.what()),
                   e);
  }
  return false;
}

// Appends the new header to the main list, taking the source row's columns, and inserts it.
void TCopiaTabela::CopiaCabecalho() {
  TDadosMemoria& lista = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  // These five columns are read from the list's current row before Acrescenta moves to the new
  // row, so the source table must be the current row when Executa is called.
  const char* copiadas[] = {Col::TBPRCAB::Codigo_Cliente.Propriedade,
                            Col::TBPRCAB::Codigo_Representante.Propriedade,
                            Col::TBPRCAB::Usa_TLMK.Propriedade, Col::TBPRCAB::Campo_Vr_Referencia.Propriedade,
                            Col::TBPRCAB::Coluna_Indice.Propriedade};
  QVariantList valores;
  for (const char* nome : copiadas) valores << lista.CampoPorNome(QString::fromLatin1(nome)).Valor();
  lista.Acrescenta();
  lista.CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Campo()).DefineTexto(FCodigoNovo);
  lista.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Campo()).DefineTexto(FDescricaoNova);
  // The code and description come from the caller, and the copy is always marked active with "S".
  lista.CampoPorNome(Col::TBPRCAB::Ativa.Campo()).DefineTexto(QStringLiteral("S"));
  for (int i = 0; i < valores.size(); ++i)
    lista.CampoPorNome(QString::fromLatin1(copiadas[i])).DefineValor(valores[i]);
  // On failure the pending row is cancelled before throwing, so it is never posted.
  if (!ControllerTBPRCAB->daoTBPRCAB->Inserir()) {
    lista.Cancela();
    Falha("a tabela " + FCodigoNovo + " não pôde ser incluída");
  }
  lista.Grava();
}

void TCopiaTabela::CopiaItens(TBarraProgresso* progresso) {
  // Frees the item controller when this function ends, including when it throws.
  TControllerDaExecucao controller;
  TVEN_TBPRITEDaoBDE& dao = controller.Dao();
  // Fetches every item row of the source table.
  dao.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Coluna()}, {FCodigoOrigem}, true);
  TDadosMemoria& dados = *dao.cdsTabela;
  // The bar's maximum is the number of source items, and its position counts the items inserted.
  if (progresso) progresso->DefineMaximo(dados.QuantidadeRegistros());

  // every column comes from the source row but the table's code
  const TCopiaLinha copia(dados, TVEN_TBPRITE::ClasseEstatica(), {Col::TBPRITE::Codigo_da_Tabela.Campo()});

  // One record is reused for every row; its table code is set once, and TCopiaLinha skips that
  // column, so each copy keeps the new code.
  auto registro = std::make_unique<TVEN_TBPRITE>();
  registro->SetCodigo_da_Tabela(FCodigoNovo);
  int numero = 0;
  for (dados.Primeiro(); !dados.Fim(); dados.Proximo()) {
    copia.Copia(*registro);
    if (!dao.Inserir(*registro))
      Falha(MotivoFalhaItem(dao, registro->Codigo_do_Item(), QStringLiteral("copiado")));
    ++FCopiados;
    if (progresso) progresso->DefinePosicao(++numero);
  }
}

void TCopiaTabela::RemoveCabecalhoDaLista() {
  TDadosMemoria& lista = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  TPosicaoLista posicao(lista);
  // If no row has the new code, the list is left as it is.
  if (lista.Localiza(Col::TBPRITE::Codigo_da_Tabela.Campo(), FCodigoNovo)) lista.Exclui();
}
