#include "uJanelaItemParceiro.h"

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
#include "uItensParceiro.h"
#include "uJanelas.h"
#include "uRegrasItem.h"
#include "uTipoParceiro.h"
#include "uTratadorErros.h"
#include "uVinculoCampos.h"

TJanelaItemParceiro::TJanelaItemParceiro(const TTipoParceiro& tipo, QWidget* pai)
    : TJanelaBaseDetalhe(pai), FTipo(tipo) {
  setWindowTitle(QStringLiteral("Itens detalhe"));
  setFixedSize(540, 273);
  MontaCampos();
}

TJanelaItemParceiro::~TJanelaItemParceiro() = default;

void TJanelaItemParceiro::MontaCampos() {
  edCodigo_do_Item = new QLineEdit;
  edCodigo_do_Item->setObjectName(QStringLiteral("edtCodigo_do_Item"));
  edCodigo_do_Item->setFixedWidth(109);
  cbEm_Promocao = new QComboBox;
  cbEm_Promocao->addItems({QStringLiteral("S"), QStringLiteral("N")});
  // The patterns are for showing only: the fields keep every place the amount has (a price is kept
  // to the ten-thousandth and the rate is derived from all of them).
  edPreco_Unitario = new TEditorNumero(QStringLiteral(",0.000;-,0.000"));
  edPreco_Unitario->setObjectName(QStringLiteral("cxedtPrecoUnitario"));
  edTaxa_Ultimo_Reajuste = new TEditorNumero(QStringLiteral(",0.00;-,0.00"));
  edTaxa_Ultimo_Reajuste->setObjectName(QStringLiteral("cxedtTaxaReajuste"));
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
  const std::pair<const char*, QWidget*> campos[] = {{"Código do Item", edCodigo_do_Item},
                                                     {"Em promoção", cbEm_Promocao},
                                                     {"Preço unitário", edPreco_Unitario},
                                                     {"% Reajuste", edTaxa_Ultimo_Reajuste},
                                                     {"Data do reajuste", edData_Ultimo_Reajuste}};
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
  v.Liga(edCodigo_do_Item, Col::TBPRCIT::Codigo_do_Item.Campo());
  v.Liga(cbEm_Promocao, Col::TBPRCIT::Em_Promocao.Campo());
  v.Liga(edPreco_Unitario, Col::TBPRCIT::Preco_Unitario.Campo());
  v.Liga(edTaxa_Ultimo_Reajuste, Col::TBPRCIT::Taxa_Ultimo_Reajuste.Campo());
  v.Liga(edData_Ultimo_Reajuste, Col::TBPRCIT::Data_Ultimo_Reajuste.Campo());
  v.Liga(edDescricao_do_Item, Col::TBPRCIT::Descricao_do_Item.Campo());
  v.Liga(edUnidade_Fiscal, Col::TBPRCIT::Unidade_Fiscal.Campo());
  v.Liga(edTipo_do_Item, Col::TBPRCIT::Tipo_do_Item.Campo());

  // Connected after the binding, so the field already holds the value typed when these run.
  connect(edCodigo_do_Item, &QLineEdit::editingFinished, this, [this] { edCodigo_do_ItemExit(); });
  connect(edPreco_Unitario, &QLineEdit::editingFinished, this,
          [this] { FRegras && FRegras->AjustaPrecoTaxa(TRegrasItem::TRamo::Preco); });
  connect(edTaxa_Ultimo_Reajuste, &QLineEdit::editingFinished, this,
          [this] { FRegras && FRegras->AjustaPrecoTaxa(TRegrasItem::TRamo::Taxa); });
  edCodigo_do_Item->installEventFilter(this);
  DefineChave(edCodigo_do_Item, FTipo.ChaveItens);
  DefinePrimeiroAposChave(cbEm_Promocao);
}

void TJanelaItemParceiro::FormActivate() {
  TDaoBDE* dao = FTipo.Itens.Dao();
  TDadosMemoria* vinculos = TItensParceiro::Vinculos(FTipo);
  if (!dao || !vinculos) return;
  TDadosMemoria* itens = dao->cdsTabela.get();
  FRegras = std::make_unique<TRegrasItem>(TItensParceiro::Tabela(FTipo), *dao,
                                          *ControllerITENS->daoITENS->cdsTabela, *vinculos);
  DefineDados(itens, dao);
  connect(itens, &TDadosMemoria::DadosMudaram, this, &TJanelaItemParceiro::MostraComplementar);
  connect(itens, &TDadosMemoria::EstadoMudou, this, [this](TEstadoDados estado) {
    if (estado == TEstadoDados::Edicao)
      FCodigo_do_Item = Dados()->CampoPorNome(Col::TBPRCIT::Codigo_do_Item.Campo()).ComoTexto();
  });
  MostraComplementar();
}

// The stock item's complementary description, when the list has added that column.
void TJanelaItemParceiro::MostraComplementar() {
  TDadosMemoria* itens = Dados();
  const TCampo* campo = itens ? itens->ProcuraCampo(Col::ITENS::Descricao_Complementar.Campo()) : nullptr;
  edDescricao_Complementar->setPlainText(campo && itens->Ativo() && !itens->Vazio() ? campo->ComoTexto()
                                                                                    : QString());
}

void TJanelaItemParceiro::PreencheNovo() {
  if (FRegras) FRegras->PreencheNovo();
}

void TJanelaItemParceiro::edCodigo_do_ItemExit() {
  if (!FRegras || !Dados() || Dados()->Estado() != TEstadoDados::Insercao ||
      edCodigo_do_Item->text().isEmpty())
    return;
  FValida = std::make_unique<TValida>();
  const QString marca = FRegras->SaiCodigo();
  Vinculo().CarregaEditores();
  if (!marca.isEmpty()) FValida->Controller(edCodigo_do_Item, marca);
}

bool TJanelaItemParceiro::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == edCodigo_do_Item && evento->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1 && Dados() && Dados()->Editando()) {
    ExecutaProtegido([this] { AbreConsultaProduto(); });
    return true;
  }
  return TJanelaBaseDetalhe::eventFilter(objeto, evento);
}

void TJanelaItemParceiro::AbreConsultaProduto() {
  const auto consulta = AbreModal<TfrmConsultaProduto>(
      [](TfrmConsultaProduto& janela) { janela.MostraItens(ControllerITENS->daoITENS->cdsTabela.get()); });
  if (!consulta.Ok()) return;
  FRegras->AplicaEscolha(consulta.Janela->Codigo_do_Item());
  Vinculo().CarregaEditores();
}

bool TJanelaItemParceiro::ValidaRegras(TValida& valida) {
  const QString marca = FRegras ? FRegras->VerificaSalvar() : QString();
  if (marca.isEmpty()) return true;
  valida.Controller(edCodigo_do_Item, marca);
  return false;
}

// A new row is inserted as it stands; an edited one goes through the window's checked update, and
// either write that fails leaves the row in edit with what was typed.
bool TJanelaItemParceiro::GravaRegistro(bool inserindo) {
  if (!FRegras || !Dados() || !Dados()->Editando()) return false;
  if (inserindo) return FRegras->Grava(FCodigo_do_Item);
  FRegras->MarcaReajuste();
  return TJanelaBaseDetalhe::GravaRegistro(false);
}

void TJanelaItemParceiro::AposSalvar() { FCodigo_do_Item.clear(); }

void TJanelaItemParceiro::closeEvent(QCloseEvent* evento) {
  FValida.reset();
  TJanelaBaseDetalhe::closeEvent(evento);
}
