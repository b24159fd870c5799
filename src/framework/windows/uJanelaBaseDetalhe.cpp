/*
 * Runs a detail window's editing cycle over an in-memory dataset. The constructor builds the
 * command bar and wires its handlers, and DefineDados connects the dataset's signals so that every
 * data or state change re-runs AtualizaComandos and EstadoMudou. Novo and Alterar put the dataset
 * into insert or edit, and Alterar first captures the key values and the row as shown in
 * FChaveAntes and FLidos. Salvar hands the editors to the record, runs the rules, writes through
 * the data access object and posts locally only after that write succeeded; GravaRegistro reads
 * the two captured lists.
 */
#include "uJanelaBaseDetalhe.h"

#include <QAction>
#include <QCloseEvent>

#include "uCampo.h"
#include "uClassesUtil.h"
#include "uDaoBDE.h"
#include "uInterfacePersistencia.h"
#include "uJanelas.h"
#include "uMensagensTalmo.h"
#include "uTratadorErros.h"
#include "uVinculoCampos.h"

TJanelaBaseDetalhe::TJanelaBaseDetalhe(QWidget* pai)
    : TJanelaBase(TTipoJanela::Detalhe, pai), FVinculo(new TVinculoCampos(this)) {
  QAction* novo = CriaComando(TComando::Novo);
  QAction* alterar = CriaComando(TComando::Alterar);
  QAction* salvar = CriaComando(TComando::Salvar);
  QAction* desfazer = CriaComando(TComando::Desfazer);
  QAction* fechar = CriaComando(TComando::Fechar);
  // The nullptr puts the separator between Desfazer and Fechar.
  AdicionaNaBarra({novo, alterar, salvar, desfazer, nullptr, fechar});
  AoExecutar(novo, [this] { Novo(); });
  AoExecutar(alterar, [this] { Alterar(); });
  AoExecutar(salvar, [this] { Salvar(); });
  AoExecutar(desfazer, [this] { Desfazer(); });
  InstalaTeclaNavegacao(this);
  // No dataset is bound yet, so ativo and editando are both false and Novo, Alterar, Salvar and
  // Desfazer all start disabled.
  AtualizaComandos();
}

TJanelaBaseDetalhe::~TJanelaBaseDetalhe() {
  for (const auto& c : FLigacoes) disconnect(c);
}

void TJanelaBaseDetalhe::DefineDados(TDadosMemoria* dados, TDaoBDE* dao) {
  // Earlier connections are dropped first, so a rebind neither leaves the previous dataset driving
  // this window nor doubles the slots when the same dataset is bound twice.
  for (const auto& c : FLigacoes) disconnect(c);
  FLigacoes.clear();
  FDados = dados;
  FDao = dao;
  FVinculo->DefineDados(dados);
  if (dados) {
    FLigacoes << connect(dados, &TDadosMemoria::DadosMudaram, this, &TJanelaBaseDetalhe::AtualizaComandos);
    FLigacoes << connect(dados, &TDadosMemoria::EstadoMudou, this, &TJanelaBaseDetalhe::EstadoMudou);
  }
  // Called by hand so that commands and editors match the dataset's current state at once; a null
  // dataset counts as Fechado.
  EstadoMudou(dados ? dados->Estado() : TEstadoDados::Fechado);
}

void TJanelaBaseDetalhe::DefineChave(QWidget* editorChave, const QStringList& colunasChave) {
  FEditorChave = editorChave;
  FColunasChave = colunasChave;
}

void TJanelaBaseDetalhe::AtualizaComandos() {
  // For example, an active dataset in edit enables only Salvar and Desfazer, and a browsing one
  // enables only Novo and Alterar.
  const bool editando = FDados && FDados->Editando();
  const bool ativo = FDados && FDados->Ativo();
  if (QAction* a = Comando(TComando::Novo)) a->setEnabled(ativo && !editando);
  if (QAction* a = Comando(TComando::Alterar)) a->setEnabled(ativo && !editando);
  if (QAction* a = Comando(TComando::Salvar)) a->setEnabled(editando);
  if (QAction* a = Comando(TComando::Desfazer)) a->setEnabled(editando);
}

void TJanelaBaseDetalhe::EstadoMudou(TEstadoDados estado) {
  AtualizaComandos();
  const bool editando = estado == TEstadoDados::Edicao || estado == TEstadoDados::Insercao;
  HabilitaEdicao(this, editando);
  if (!FEditorChave) return;
  // The key is locked only while an existing row is edited. In Edicao the focus jumps to
  // FAposChave, or else to the next widget in the chain, and in Insercao it goes to the key
  // itself.
  FEditorChave->setEnabled(estado != TEstadoDados::Edicao);
  if (estado == TEstadoDados::Edicao) {
    QWidget* proximo = FAposChave ? FAposChave.data() : FEditorChave->nextInFocusChain();
    if (proximo) proximo->setFocus(Qt::TabFocusReason);
  } else if (estado == TEstadoDados::Insercao) {
    FEditorChave->setFocus(Qt::OtherFocusReason);
  }
}

void TJanelaBaseDetalhe::Novo() {
  if (!FDados || FDados->Editando()) return;
  // Clearing both lists means an insertion never carries a key or a shown row from an earlier
  // edit.
  FChaveAntes.clear();
  FLidos.clear();
  FDados->Acrescenta();
  // Defaults are filled after Acrescenta so they land on the new record, and the editors are
  // loaded after that so they show them.
  PreencheNovo();
  FVinculo->CarregaEditores();
  if (FEditorChave) FEditorChave->setFocus(Qt::OtherFocusReason);
}

void TJanelaBaseDetalhe::Alterar() {
  if (!FDados || FDados->Editando() || FDados->Vazio()) return;
  // Taken before Edita, so the update targets the row by the key it had when editing began.
  FChaveAntes = ValoresChave();
  // The row as it is shown: saving writes it only if no one changed it in the store meanwhile.
  FLidos = FDao && FDao->cdsTabela.get() == FDados.data() ? FDao->ValoresDoRegistro() : QVariantList();
  FDados->Edita();
}

void TJanelaBaseDetalhe::Desfazer() {
  if (FDados && FDados->Editando()) FDados->Cancela();
}

QVariantList TJanelaBaseDetalhe::ValoresChave() const {
  QVariantList valores;
  if (!FDao || !FDados) return valores;
  for (const QString& coluna : FColunasChave) {
    const TCampo* campo = FDados->ProcuraCampo(coluna);
    // Fallback spelling: the column "Codigo da Tabela" is looked up as "Codigo_da_Tabela". A
    // missing field still appends a null value, so positions stay aligned with FColunasChave.
    if (!campo) campo = FDados->ProcuraCampo(QString(coluna).replace(' ', '_'));
    valores.append(campo ? campo->Valor() : QVariant());
  }
  return valores;
}

bool TJanelaBaseDetalhe::Salvar() {
  if (!FDados || !FDados->Editando()) return false;
  // Leaving the editor hands its value to the record, as a user's Tab would.
  if (QWidget* focado = focusWidget()) focado->nextInFocusChain()->setFocus(Qt::TabFocusReason);
  // A field whose text is no value of its kind keeps its mark and the row is not written.
  if (!FVinculo->GravaEditores()) return false;
  // A fresh validator on each attempt, so marks from an earlier failed save are not carried over.
  FValida = std::make_unique<TValida>();
  if (!ValidaRegras(*FValida)) return false;
  const bool inserindo = FDados->Estado() == TEstadoDados::Insercao;
  if (!GravaRegistro(inserindo)) return false;
  // The record is posted only after the store write succeeded. Every earlier false return leaves
  // the dataset in edit or insert.
  FDados->Grava();
  AposSalvar();
  return true;
}

bool TJanelaBaseDetalhe::ValidaRegras(TValida&) { return true; }

bool TJanelaBaseDetalhe::GravaRegistro(bool inserindo) {
  if (!FDao) return true;
  if (inserindo) return FDao->Inserir();
  // When Alterar did not capture a key, the record's current key values are used.
  const QVariantList chave = FChaveAntes.isEmpty() ? ValoresChave() : FChaveAntes;
  if (FLidos.isEmpty()) return FDao->Atualizar(FColunasChave, chave);
  switch (FDao->AtualizarSeInalterado(FColunasChave, chave, FLidos)) {
    case TDaoBDE::TResultadoAtualizacao::Gravado:
      // The snapshot is spent, so a later save does not compare against a row that is no longer
      // current.
      FLidos.clear();
      return true;
    case TDaoBDE::TResultadoAtualizacao::AlteradoPorOutro: {
      // The typing stays in the editors and the row in edit: the person decides what to keep.
      const QString linha = FDao->DescreveLinha(FColunasChave, chave);
      EscreveErroLog(linha +
                     ": não gravada, outro usuário a alterou ou excluiu depois que ela foi mostrada.");
      TMensagens::MSG_Atencao(
          QStringLiteral("Este registro foi alterado ou excluído por outro usuário depois que "
                         "foi mostrado, e nada foi gravado.\n\nO que você digitou continua "
                         "na tela: anote-o, clique em Desfazer e atualize a lista para ver "
                         "o registro como está agora."));
      return false;
    }
    case TDaoBDE::TResultadoAtualizacao::Falhou:
      // A failed statement falls through to return false, and the record stays in edit.
      break;
  }
  return false;
}

void TJanelaBaseDetalhe::closeEvent(QCloseEvent* evento) {
  // The validator is dropped and any pending edit or insertion is cancelled before the base class
  // handles the close.
  FValida.reset();
  if (FDados && FDados->Editando()) FDados->Cancela();
  TJanelaBase::closeEvent(evento);
}
