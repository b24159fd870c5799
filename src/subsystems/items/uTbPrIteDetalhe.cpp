#include "uTbPrIteDetalhe.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "uClassesUtil.h"
#include "uColunas.h"
#include "uConsultaProduto.h"
#include "uControllers.h"
#include "uEditorNumero.h"
#include "uJanelas.h"
#include "uRegrasItem.h"
#include "uTratadorErros.h"
#include "uVinculoCampos.h"

namespace {

const QString TabelaComValorBase = QStringLiteral("00001");

}  // namespace

TfrmTbPrIteDetalhe::TfrmTbPrIteDetalhe(QWidget* pai) : TJanelaBaseDetalhe(pai) {
  setObjectName(QStringLiteral("frmTbPrIteDetalhe"));
  setWindowTitle(QStringLiteral("Itens detalhe"));
  setFixedSize(605, 273);
  MontaCampos();
}

TfrmTbPrIteDetalhe::~TfrmTbPrIteDetalhe() { DesligaValorBase(); }

void TfrmTbPrIteDetalhe::MontaCampos() {
  edCodigo_do_Item = new QLineEdit;
  edCodigo_do_Item->setFixedWidth(109);
  cbEm_Promocao = new QComboBox;
  cbEm_Promocao->addItems({QStringLiteral("S"), QStringLiteral("N")});
  // The patterns are for showing only: the fields keep every place the amount has (a price is kept
  // to the ten-thousandth and the rate is derived from all of them).
  edPreco_Unitario = new TEditorNumero(QStringLiteral(",0.000;-,0.000"));
  edValor_Base = new TEditorNumero(QStringLiteral(",0.000;-,0.000"));
  edTaxa_Ultimo_Reajuste = new TEditorNumero(QStringLiteral(",0.00;-,0.00"));
  edData_Ultimo_Reajuste = new QDateTimeEdit;
  edData_Ultimo_Reajuste->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  edData_Ultimo_Reajuste->setCalendarPopup(true);
  edDescricao_do_Item = new QLineEdit;
  edUnidade_Fiscal = new QLineEdit;
  edTipo_do_Item = new QLineEdit;
  edDescricao_Complementar = new QPlainTextEdit;
  edDescricao_Complementar->setReadOnly(true);
  for (QWidget* w : {static_cast<QWidget*>(edDescricao_do_Item), static_cast<QWidget*>(edUnidade_Fiscal),
                     static_cast<QWidget*>(edTipo_do_Item), static_cast<QWidget*>(edDescricao_Complementar)})
    w->setEnabled(false);

  auto* conteudo = new QWidget;
  auto* grade = new QGridLayout;
  const std::pair<const char*, QWidget*> campos[] = {
      {"Código do Item", edCodigo_do_Item},   {"Em promoção", cbEm_Promocao},
      {"Preço unitário", edPreco_Unitario},   {"Valor Base", edValor_Base},
      {"% Reajuste", edTaxa_Ultimo_Reajuste}, {"Data do reajuste", edData_Ultimo_Reajuste}};
  int coluna = 0;
  for (const auto& [rotulo, editor] : campos) {
    grade->addWidget(new QLabel(QString::fromUtf8(rotulo)), 0, coluna);
    grade->addWidget(editor, 1, coluna++);
  }
  auto* linha = new QFrame;
  linha->setFrameShape(QFrame::HLine);
  auto* exibicao = new QGridLayout;
  exibicao->addWidget(new QLabel(QStringLiteral("Descrição do Item")), 0, 0);
  exibicao->addWidget(edDescricao_do_Item, 1, 0);
  exibicao->addWidget(new QLabel(QStringLiteral("UF")), 0, 1);
  exibicao->addWidget(edUnidade_Fiscal, 1, 1);
  exibicao->addWidget(new QLabel(QStringLiteral("Tipo")), 0, 2);
  exibicao->addWidget(edTipo_do_Item, 1, 2);
  exibicao->addWidget(new QLabel(QStringLiteral("Descrição complementar")), 2, 0, 1, 3);
  exibicao->addWidget(edDescricao_Complementar, 3, 0, 1, 3);
  auto* vertical = new QVBoxLayout(conteudo);
  vertical->addLayout(grade);
  vertical->addWidget(linha);
  vertical->addLayout(exibicao);
  DefineConteudo(conteudo);

  TVinculoCampos& v = Vinculo();
  v.Liga(edCodigo_do_Item, Col::TBPRITE::Codigo_do_Item.Campo());
  v.Liga(cbEm_Promocao, Col::TBPRITE::Em_Promocao.Campo());
  v.Liga(edPreco_Unitario, Col::TBPRITE::Preco_Unitario.Campo());
  v.Liga(edValor_Base, Col::TBPRITE::Valor_Base.Campo());
  v.Liga(edTaxa_Ultimo_Reajuste, Col::TBPRITE::Taxa_Ultimo_Reajuste.Campo());
  v.Liga(edData_Ultimo_Reajuste, Col::TBPRITE::Data_Ultimo_Reajuste.Campo());
  v.Liga(edDescricao_do_Item, Col::TBPRITE::Descricao_do_Item.Campo());
  v.Liga(edUnidade_Fiscal, Col::TBPRITE::Unidade_Fiscal.Campo());
  v.Liga(edTipo_do_Item, Col::TBPRITE::Tipo_do_Item.Campo());

  // Connected after the binding, so the field already holds the value typed when these run.
  connect(edCodigo_do_Item, &QLineEdit::editingFinished, this, [this] { edCodigo_do_ItemExit(); });
  connect(edPreco_Unitario, &QLineEdit::editingFinished, this,
          [this] { FRegras && FRegras->AjustaPrecoTaxa(TRegrasItem::TRamo::Preco); });
  connect(edValor_Base, &QLineEdit::editingFinished, this,
          [this] { FRegras && FRegras->AjustaPrecoTaxa(TRegrasItem::TRamo::Preco); });
  connect(edTaxa_Ultimo_Reajuste, &QLineEdit::editingFinished, this,
          [this] { FRegras && FRegras->AjustaPrecoTaxa(TRegrasItem::TRamo::Taxa); });
  edCodigo_do_Item->installEventFilter(this);
  DefineChave(edCodigo_do_Item,
              {Col::TBPRITE::Codigo_da_Tabela.Coluna(), Col::TBPRITE::Codigo_do_Item.Coluna()});
  DefinePrimeiroAposChave(cbEm_Promocao);
}

void TfrmTbPrIteDetalhe::FormActivate() {
  TDaoBDE* dao = ControllerTBPRITE->daoTBPRITE;
  TDadosMemoria* itens = dao->cdsTabela.get();
  TDadosMemoria* indices = ControllerTBINDPR ? ControllerTBINDPR->daoTBINDPR->cdsTabela.get() : nullptr;
  FRegras = std::make_unique<TRegrasItem>(*dao, *ControllerITENS->daoITENS->cdsTabela,
                                          *ControllerTBPRCAB->daoTBPRCAB->cdsTabela, indices);
  FRegras->LigaValorBase(true);
  DefineDados(itens, dao);
  // Decided once: an empty list has no current row, so no base value for the whole showing.
  const bool comValorBase =
      !itens->Vazio() &&
      itens->CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Campo()).ComoTexto() == TabelaComValorBase;
  edValor_Base->setEnabled(comValorBase);
  connect(itens, &TDadosMemoria::DadosMudaram, this, &TfrmTbPrIteDetalhe::MostraComplementar);
  connect(itens, &TDadosMemoria::EstadoMudou, this, [this](TEstadoDados estado) {
    if (estado == TEstadoDados::Edicao)
      FCodigo_do_Item = Dados()->CampoPorNome(Col::TBPRITE::Codigo_do_Item.Campo()).ComoTexto();
  });
  MostraComplementar();
}

void TfrmTbPrIteDetalhe::MostraComplementar() {
  TDadosMemoria* itens = Dados();
  const TCampo* campo = itens ? itens->ProcuraCampo(Col::ITENS::Descricao_Complementar.Campo()) : nullptr;
  edDescricao_Complementar->setPlainText(campo && !itens->Vazio() ? campo->ComoTexto() : QString());
}

void TfrmTbPrIteDetalhe::PreencheNovo() { FRegras->PreencheNovo(); }

void TfrmTbPrIteDetalhe::edCodigo_do_ItemExit() {
  if (!FRegras || !Dados() || Dados()->Estado() != TEstadoDados::Insercao ||
      edCodigo_do_Item->text().isEmpty())
    return;
  FValida = std::make_unique<TValida>();
  const QString marca = FRegras->SaiCodigo();
  Vinculo().CarregaEditores();
  if (!marca.isEmpty()) FValida->Controller(edCodigo_do_Item, marca);
}

bool TfrmTbPrIteDetalhe::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == edCodigo_do_Item && evento->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1 && Dados() && Dados()->Editando()) {
    ExecutaProtegido([this] { AbreConsultaProduto(); });
    return true;
  }
  return TJanelaBaseDetalhe::eventFilter(objeto, evento);
}

void TfrmTbPrIteDetalhe::AbreConsultaProduto() {
  const auto consulta = AbreModal<TfrmConsultaProduto>(
      [](TfrmConsultaProduto& janela) { janela.MostraItens(ControllerITENS->daoITENS->cdsTabela.get()); });
  if (!consulta.Ok()) return;
  FRegras->AplicaEscolha(consulta.Janela->Codigo_do_Item());
  Vinculo().CarregaEditores();
}

bool TfrmTbPrIteDetalhe::ValidaRegras(TValida& valida) {
  const QString marca = FRegras->VerificaSalvar();
  if (marca.isEmpty()) return true;
  valida.Controller(edCodigo_do_Item, marca);
  return false;
}

// An edited row goes through the window's checked update: it is written only while the store
// still holds it as it was shown.
bool TfrmTbPrIteDetalhe::GravaRegistro(bool inserindo) {
  if (inserindo) return FRegras->Grava(FCodigo_do_Item);
  if (!Dados() || !Dados()->Editando()) return false;
  FRegras->MarcaReajuste();
  return TJanelaBaseDetalhe::GravaRegistro(false);
}

void TfrmTbPrIteDetalhe::AposSalvar() {
  FCodigo_do_Item.clear();
  FAlterou = true;
}

void TfrmTbPrIteDetalhe::DesligaValorBase() {
  if (FRegras && ControllerTBPRITE) FRegras->LigaValorBase(false);
  FRegras.reset();
}

void TfrmTbPrIteDetalhe::closeEvent(QCloseEvent* evento) {
  FValida.reset();
  TJanelaBaseDetalhe::closeEvent(evento);
  if (evento->isAccepted()) DesligaValorBase();
}
