/*
 * Provides the detail window for one row of an items table, as a base that subclasses complete.
 * The constructor creates the fields (the base value only when asked), lays them out, binds them
 * to the items' columns, connects the leave-field handlers and adds the price-history action.
 * FormActivate, when the subclass gives a data access object and rules, keeps the rules in
 * FRegras, binds the window to that data set and starts tracking the code an edited row had in
 * FCodigo_do_Item. Leaving the code, F1, leaving the price or rate, validation and saving hand
 * their work to FRegras, and most of them return early while it is null. AposSalvar clears the
 * remembered code.
 */
#include "uJanelaItemBase.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <vector>

#include "uClassesUtil.h"
#include "uColunas.h"
#include "uConsultaProduto.h"
#include "uControllers.h"
#include "uEditorNumero.h"
#include "uJanelaHistoricoPreco.h"
#include "uJanelas.h"
#include "uRegrasItem.h"
#include "uTratadorErros.h"
#include "uVinculoCampos.h"

// Every items table names these columns alike, so the price table's names serve them all.
namespace Itens = Col::TBPRITE;

TJanelaItemBase::TJanelaItemBase(QSize tamanho, bool comValorBase, const QStringList& colunasChave,
                                 QWidget* pai)
    : TJanelaBaseDetalhe(pai) {
  setWindowTitle(QStringLiteral("Itens detalhe"));
  setFixedSize(tamanho);
  CriaCampos(comValorBase);
  DefineConteudo(MontaConteudo());
  LigaCampos();
  LigaSaidas();
  // The filter is how F1 on the code field reaches eventFilter below.
  edCodigo_do_Item->installEventFilter(this);
  // Ctrl+H alone is a line editor's backspace
  AoExecutar(CriaAcao(QStringLiteral("actHistoricoPreco"), QStringLiteral("Histórico de preços"),
                      QStringLiteral("Histórico de preços do item|Ctrl+Shift+H"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)),
             [this] { AbreHistoricoPreco(); });
  DefineChave(edCodigo_do_Item, colunasChave);
  DefinePrimeiroAposChave(cbEm_Promocao);
}

TJanelaItemBase::~TJanelaItemBase() = default;

void TJanelaItemBase::DescartaRegras() { FRegras.reset(); }

void TJanelaItemBase::CriaCampos(bool comValorBase) {
  edCodigo_do_Item = new QLineEdit;
  edCodigo_do_Item->setFixedWidth(109);
  cbEm_Promocao = new QComboBox;
  cbEm_Promocao->addItems({QStringLiteral("S"), QStringLiteral("N")});
  // The patterns are for showing only: the fields keep every place the amount has (a price is kept
  // to the ten-thousandth and the rate is derived from all of them).
  edPreco_Unitario = new TEditorNumero(QStringLiteral(",0.000;-,0.000"));
  // FValorBase stays null when the field is not asked for; layout, binding and handlers each check
  // it.
  if (comValorBase) FValorBase = new TEditorNumero(QStringLiteral(",0.000;-,0.000"));
  edTaxa_Ultimo_Reajuste = new TEditorNumero(QStringLiteral(",0.00;-,0.00"));
  edData_Ultimo_Reajuste = new QDateTimeEdit;
  edData_Ultimo_Reajuste->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  edData_Ultimo_Reajuste->setCalendarPopup(true);
  edDescricao_do_Item = new QLineEdit;
  edUnidade_Fiscal = new QLineEdit;
  edTipo_do_Item = new QLineEdit;
  edDescricao_Complementar = new QPlainTextEdit;
  edDescricao_Complementar->setReadOnly(true);
  // The four stock-item fields show values and take no typing.
  for (QWidget* w : {static_cast<QWidget*>(edDescricao_do_Item), static_cast<QWidget*>(edUnidade_Fiscal),
                     static_cast<QWidget*>(edTipo_do_Item), static_cast<QWidget*>(edDescricao_Complementar)})
    w->setEnabled(false);
}

// The typed fields in one row (their order is the tab order), a line, then what the stock item shows.
QWidget* TJanelaItemBase::MontaConteudo() {
  // The order here sets the grid columns; the base value, when present, goes right after the unit
  // price.
  std::vector<std::pair<const char*, QWidget*>> campos = {{"Código do Item", edCodigo_do_Item},
                                                          {"Em promoção", cbEm_Promocao},
                                                          {"Preço unitário", edPreco_Unitario}};
  if (FValorBase) campos.emplace_back("Valor Base", FValorBase);
  campos.emplace_back("% Reajuste", edTaxa_Ultimo_Reajuste);
  campos.emplace_back("Data do reajuste", edData_Ultimo_Reajuste);
  auto* grade = new QGridLayout;
  int coluna = 0;
  for (const auto& [rotulo, editor] : campos) {
    grade->addWidget(new QLabel(QString::fromUtf8(rotulo)), 0, coluna);
    // Labels go in row 0 and editors in row 1, one column per field.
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
  auto* conteudo = new QWidget;
  auto* vertical = new QVBoxLayout(conteudo);
  vertical->addLayout(grade);
  vertical->addWidget(linha);
  vertical->addLayout(exibicao);
  return conteudo;
}

void TJanelaItemBase::LigaCampos() {
  TVinculoCampos& v = Vinculo();
  // Each editor is bound to its column through Vinculo; the base value only when the window has
  // that field.
  v.Liga(edCodigo_do_Item, Itens::Codigo_do_Item.Campo());
  v.Liga(cbEm_Promocao, Itens::Em_Promocao.Campo());
  v.Liga(edPreco_Unitario, Itens::Preco_Unitario.Campo());
  if (FValorBase) v.Liga(FValorBase, Itens::Valor_Base.Campo());
  v.Liga(edTaxa_Ultimo_Reajuste, Itens::Taxa_Ultimo_Reajuste.Campo());
  v.Liga(edData_Ultimo_Reajuste, Itens::Data_Ultimo_Reajuste.Campo());
  v.Liga(edDescricao_do_Item, Itens::Descricao_do_Item.Campo());
  v.Liga(edUnidade_Fiscal, Itens::Unidade_Fiscal.Campo());
  v.Liga(edTipo_do_Item, Itens::Tipo_do_Item.Campo());
}

// Connected after the binding, so the field already holds the value typed when these run.
void TJanelaItemBase::LigaSaidas() {
  const auto ajusta = [this](TRegrasItem::TRamo ramo) {
    // The && stops the call while FRegras is null, and its result is discarded; price and base
    // value run the Preco branch, the rate the Taxa branch.
    return [this, ramo] { FRegras && FRegras->AjustaPrecoTaxa(ramo); };
  };
  connect(edCodigo_do_Item, &QLineEdit::editingFinished, this, [this] { edCodigo_do_ItemExit(); });
  connect(edPreco_Unitario, &QLineEdit::editingFinished, this, ajusta(TRegrasItem::TRamo::Preco));
  if (FValorBase) connect(FValorBase, &QLineEdit::editingFinished, this, ajusta(TRegrasItem::TRamo::Preco));
  connect(edTaxa_Ultimo_Reajuste, &QLineEdit::editingFinished, this, ajusta(TRegrasItem::TRamo::Taxa));
}

void TJanelaItemBase::AbreHistoricoPreco() {
  TDadosMemoria* itens = Dados();
  // Nothing opens without rules, for an empty data set, or for a row being inserted.
  if (!FRegras || !itens || itens->Vazio() || itens->Estado() == TEstadoDados::Insercao) return;
  QStringList chave;
  // The key values follow CamposChave's order: the first is taken as the table and the last as the
  // item, and with three or more keys the second as the partner.
  for (const QString& campo : FRegras->Tabela().CamposChave())
    chave << itens->CampoPorNome(campo).ComoTexto();
  // while the code is being changed, the history is the stored item's
  if (itens->Estado() == TEstadoDados::Edicao && !FCodigo_do_Item.isEmpty()) chave.back() = FCodigo_do_Item;
  TJanelaHistoricoPreco historico(chave.front(), chave.back(), FRegras->Tabela().Tabela,
                                  chave.size() > 2 ? chave[1] : QString(), this);
  // The history runs as a modal dialog on the stack and is gone when exec returns.
  historico.exec();
}

void TJanelaItemBase::FormActivate() {
  TDaoBDE* dao = DaoItens();
  if (!dao) return;
  std::unique_ptr<TRegrasItem> regras = CriaRegras(*dao);
  // When no rules can be made, the earlier rules and data binding stay as they were.
  if (!regras) return;
  FRegras = std::move(regras);
  TDadosMemoria* itens = dao->cdsTabela.get();
  DefineDados(itens, dao);
  connect(itens, &TDadosMemoria::DadosMudaram, this, &TJanelaItemBase::MostraComplementar);
  connect(itens, &TDadosMemoria::EstadoMudou, this, [this](TEstadoDados estado) {
    // On entering edit, the row's code is kept before any typing, for the history and for the
    // save's journal.
    if (estado == TEstadoDados::Edicao)
      FCodigo_do_Item = Dados()->CampoPorNome(Itens::Codigo_do_Item.Campo()).ComoTexto();
  });
  MostraComplementar();
}

// The stock item's complementary description, when the list has added that column.
void TJanelaItemBase::MostraComplementar() {
  TDadosMemoria* itens = Dados();
  const TCampo* campo = itens ? itens->ProcuraCampo(Col::ITENS::Descricao_Complementar.Campo()) : nullptr;
  // Without that column, an inactive data set or no rows, the text is cleared.
  edDescricao_Complementar->setPlainText(campo && itens->Ativo() && !itens->Vazio() ? campo->ComoTexto()
                                                                                    : QString());
}

void TJanelaItemBase::PreencheNovo() {
  if (FRegras) FRegras->PreencheNovo();
}

void TJanelaItemBase::edCodigo_do_ItemExit() {
  // Runs only while a row with a typed code is being inserted.
  if (!FRegras || !Dados() || Dados()->Estado() != TEstadoDados::Insercao ||
      edCodigo_do_Item->text().isEmpty())
    return;
  // A fresh TValida on each check means ValidaCodigo only holds this check's marks.
  FValida = std::make_unique<TValida>();
  const QString marca = FRegras->SaiCodigo();
  // The editors are reloaded so that what SaiCodigo put in the row shows in the fields.
  Vinculo().CarregaEditores();
  if (!marca.isEmpty()) FValida->Controller(edCodigo_do_Item, marca);
}

bool TJanelaItemBase::eventFilter(QObject* objeto, QEvent* evento) {
  // Only the release of F1 in the code field while the row is edited opens the lookup; returning
  // true keeps the key from going further.
  if (objeto == edCodigo_do_Item && evento->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1 && Dados() && Dados()->Editando()) {
    ExecutaProtegido([this] { AbreConsultaProduto(); });
    return true;
  }
  return TJanelaBaseDetalhe::eventFilter(objeto, evento);
}

void TJanelaItemBase::AbreConsultaProduto() {
  const auto consulta = AbreModal<TfrmConsultaProduto>(
      [](TfrmConsultaProduto& janela) { janela.MostraItens(ControllerITENS->daoITENS->cdsTabela.get()); });
  if (!consulta.Ok()) return;
  // The chosen code goes into the row through the rules, and the editors are reloaded to show it.
  FRegras->AplicaEscolha(consulta.Janela->Codigo_do_Item());
  Vinculo().CarregaEditores();
}

bool TJanelaItemBase::ValidaRegras(TValida& valida) {
  // Without rules the mark is empty and validation passes.
  const QString marca = FRegras ? FRegras->VerificaSalvar() : QString();
  if (marca.isEmpty()) return true;
  valida.Controller(edCodigo_do_Item, marca);
  return false;
}

// A new row is inserted as it stands; an edited one goes through the window's checked update, and
// either write that fails leaves the row in edit with what was typed.
bool TJanelaItemBase::GravaRegistro(bool inserindo) {
  if (!FRegras || !Dados() || !Dados()->Editando()) return false;
  // The write runs inside GravaComJornal, given the code the row had when its edit began: an
  // insert goes through the rules' Grava, an edit marks the reajuste and then runs the base
  // class's update.
  return FRegras->GravaComJornal(FCodigo_do_Item, [&] {
    if (inserindo) return FRegras->Grava(FCodigo_do_Item);
    FRegras->MarcaReajuste();
    return TJanelaBaseDetalhe::GravaRegistro(false);
  });
}

// Cleared so that the next edit records its own starting code.
void TJanelaItemBase::AposSalvar() { FCodigo_do_Item.clear(); }

void TJanelaItemBase::closeEvent(QCloseEvent* evento) {
  // The marks of the last code check go when the window closes.
  FValida.reset();
  TJanelaBaseDetalhe::closeEvent(evento);
}
