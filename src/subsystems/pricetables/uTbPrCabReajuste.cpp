/*
 * Dialog that adjusts the main list's current price table by a nonzero percentage with a chosen
 * rounding. Confirma checks the percentage, stores the rounding choice and shows a preview whose
 * trial run is a TReajusteTabela. A confirmed preview leads to ReajustaTabela, the real run under
 * a progress window. Opcoes builds fresh options on each call, so the trial and the real run each
 * date their change with their own moment.
 */
#include "uTbPrCabReajuste.h"

#include <QFormLayout>
#include <QLabel>

#include "uClassesUtil.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uDialogoPrevia.h"
#include "uEditorNumero.h"
#include "uEscolhaArredondamento.h"
#include "uPreferencias.h"
#include "uProgressoJanela.h"

TfrmTbPrCabReajuste::TfrmTbPrCabReajuste(QWidget* pai) : TJanelaBaseOperacao(pai) {
  setWindowTitle(QStringLiteral("Reajuste Itens/Tabela"));
  edtPercentual = new TEditorNumero(QStringLiteral(",0.00;-,0.00"), this);
  edtPercentual->setObjectName("edtPercentual");
  edtPercentual->setFixedWidth(118);
  FFormulario = new QFormLayout;
  FFormulario->addRow(QStringLiteral("Percentual"), edtPercentual);
  AreaCampos()->addLayout(FFormulario);
  // The rounding choice is appended to this dialog's fields.
  edtArredondamento = TEscolhaArredondamento::AcrescentaEm(*this);
  setMinimumWidth(423);
}

TfrmTbPrCabReajuste::~TfrmTbPrCabReajuste() = default;

void TfrmTbPrCabReajuste::FormActivate() {
  // The saved rounding preference is shown again at each activation.
  edtArredondamento->Mostra(TPreferencias::Arredondamento());
  TDadosMemoria& lista = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  DefineTabela(lista.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade).ComoTexto(),
               lista.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).ComoTexto());
}

TOpcoesReajuste TfrmTbPrCabReajuste::Opcoes() const {
  TOpcoesReajuste opcoes;
  // Filters, AjustaValorBase and AjustaNegativos keep their defaults, making this the plain
  // adjustment. For example, 100.00 at 10 becomes 100.00 + 10.00 = 110.00, then the rounding
  // applies.
  opcoes.Percentual = edtPercentual->Valor().value_or(TMoeda());
  opcoes.Data = TDataHora::Agora();
  opcoes.Arredondamento = edtArredondamento->Politica();
  return opcoes;
}

void TfrmTbPrCabReajuste::HabilitaControles(bool ativa) {
  AtivaActions(ativa);
  edtPercentual->setEnabled(ativa);
  edtArredondamento->setEnabled(ativa);
}

void TfrmTbPrCabReajuste::Confirma() {
  FValida = std::make_unique<TValida>();
  if (!edtPercentual->Confere()) return;  // not a number: the field shows its own mark
  // Valor() is dereferenced only after Confere accepted the text as a number.
  if (edtPercentual->Valor()->Zero()) {
    FValida->Controller(edtPercentual, QStringLiteral("O percentual de reajuste não pode ser 0(Zero)"));
    return;
  }
  // The table is read from the current row on every confirmation, after the percentage checks.
  FCodigo_da_Tabela =
      ControllerTBPRCAB->daoTBPRCAB->cdsTabela->CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade)
          .ComoTexto();
  // the person finds this choice again next time, whatever becomes of the run
  TPreferencias::GravaArredondamento(edtArredondamento->Politica());
  if (ConfirmaPrevia()) ReajustaTabela();
}

bool TfrmTbPrCabReajuste::ConfirmaPrevia() {
  return TDialogoPrevia::Confirma(*this,
                                  {windowTitle(),
                                   RotuloTabela()->text() + TextoTabela()->text(),
                                   TPreviaExecucao(ttbVEN_TBPRITE, FCodigo_da_Tabela),
                                   [this](TBarraProgresso* progresso) {
                                     // The preview's trial run builds its own TReajusteTabela from
                                     // fresh options.
                                     return TReajusteTabela(FCodigo_da_Tabela, Opcoes()).Executa(progresso);
                                   },
                                   {},
                                   [this](bool ativa) { HabilitaControles(ativa); },
                                   0});
}

void TfrmTbPrCabReajuste::ReajustaTabela() {
  HabilitaControles(false);
  TProgressoJanela progresso(*this);
  // A separate adjustment with options built now, after the preview was confirmed.
  TReajusteTabela reajuste(FCodigo_da_Tabela, Opcoes());
  bool reajustada = false;
  ExecutaComEspera(
      QStringLiteral("Aguarde, reajustando tabela..."), 0, [&] { reajustada = reajuste.Executa(&progresso); },
      0, 500, QString());
  AoTerminar();
  // A run that was undone keeps the dialog open and says nothing of success.
  DefineTextoPainel(0, reajustada ? QStringLiteral("Tabela reajustada...") : QString());
  HabilitaControles(true);
  // On failure the dialog stays open with its controls enabled again, so the person can retry.
  if (reajustada) FechaOk();
}
