/*
 * Builds the editing form for a price-table header: code, description, an active flag and two
 * combo boxes. Each combo item carries the value that is stored, "U"/"B" and "1" to "5".
 * FormActivate binds every widget to its TBPRCAB column and makes the code the key. It then hands
 * the main list's dataset and dao to the base window. PreencheNovo and ValidaRegras are hooks of
 * that base: the first fills a new row, the second checks the row's fields.
 */
#include "uTbPrCabDetalhe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "uClassesUtil.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uEditorMaiusculo.h"
#include "uModelos.h"
#include "uVinculoCampos.h"

namespace {

QLineEdit* EditorNomeado(QWidget* pai, const char* nome, int tamanho) {
  QLineEdit* editor = EditorMaiusculo(pai, tamanho);
  editor->setObjectName(QString::fromLatin1(nome));
  return editor;
}

// Each pair puts its first element on screen and keeps its second as the item data the binding
// stores. The index is set to -1 so no choice shows until the bound field supplies one.
QComboBox* Lista(QWidget* pai, const char* nome, const QList<QPair<QString, QString>>& itens) {
  auto* lista = new QComboBox(pai);
  lista->setObjectName(QString::fromLatin1(nome));
  for (const auto& [texto, valor] : itens) lista->addItem(texto, valor);
  lista->setCurrentIndex(-1);
  lista->setFixedWidth(121);
  return lista;
}

QLabel* Rotulo(QWidget* pai, const QString& texto, QWidget* editor) {
  auto* rotulo = new QLabel(texto, pai);
  rotulo->setBuddy(editor);
  return rotulo;
}

}  // namespace

TfrmTbPrCabDetalhe::TfrmTbPrCabDetalhe(QWidget* pai) : TJanelaBaseDetalhe(pai) {
  setObjectName(QStringLiteral("frmTbPrCabDetalhe"));
  setWindowTitle(QStringLiteral("Detalhe da tabela"));
  auto* area = new QWidget(this);
  edtCodigo = EditorNomeado(area, "edtCodigo", 5);
  edtCodigo->setFixedWidth(49);
  edtDescricao = EditorNomeado(area, "edtDescricao", 70);
  edtDescricao->setFixedWidth(328);
  chkAtiva = new QCheckBox(QStringLiteral("Ativa"), area);
  chkAtiva->setObjectName(QStringLiteral("chkAtiva"));
  cbxCampoVrReferencia = Lista(area, "cbxCampoVrReferencia", {{"Valor Unitário", "U"}, {"Valor Base", "B"}});
  cbxColunaIndice = Lista(area, "cbxColunaIndice",
                          {{"Porcentagem 1", "1"},
                           {"Porcentagem 2", "2"},
                           {"Porcentagem 3", "3"},
                           {"Porcentagem 4", "4"},
                           {"Porcentagem 5", "5"}});

  // Row 0 holds the labels and row 1 the editors, with the description spanning two columns and
  // "Ativa" in the fourth. Rows 2 and 3 hold the two combos, each spanning two columns. The
  // stretch on row 4 keeps everything at the top.
  auto* grade = new QGridLayout(area);
  grade->addWidget(Rotulo(area, QStringLiteral("Código"), edtCodigo), 0, 0);
  grade->addWidget(Rotulo(area, QStringLiteral("Descrição"), edtDescricao), 0, 1);
  grade->addWidget(edtCodigo, 1, 0);
  grade->addWidget(edtDescricao, 1, 1, 1, 2);
  grade->addWidget(chkAtiva, 1, 3);
  grade->addWidget(Rotulo(area, QStringLiteral("Calcular índice por"), cbxCampoVrReferencia), 2, 0, 1, 2);
  grade->addWidget(Rotulo(area, QStringLiteral("Valor para cálculo"), cbxColunaIndice), 2, 2, 1, 2);
  grade->addWidget(cbxCampoVrReferencia, 3, 0, 1, 2, Qt::AlignLeft);
  grade->addWidget(cbxColunaIndice, 3, 2, 1, 2, Qt::AlignLeft);
  grade->setRowStretch(4, 1);
  DefineConteudo(area);
  setTabOrder(edtCodigo, edtDescricao);
  setTabOrder(edtDescricao, chkAtiva);
  setTabOrder(chkAtiva, cbxCampoVrReferencia);
  setTabOrder(cbxCampoVrReferencia, cbxColunaIndice);
  // The window is 515 wide and at least 181 high, taller only when the layout asks for more.
  resize(515, sizeHint().height() > 181 ? sizeHint().height() : 181);
}

void TfrmTbPrCabDetalhe::FormActivate() {
  Vinculo().Liga(edtCodigo, Col::TBPRCAB::Codigo_da_Tabela.Campo());
  Vinculo().Liga(edtDescricao, Col::TBPRCAB::Descricao_da_Tabela.Campo());
  Vinculo().LigaMarcacao(chkAtiva, Col::TBPRCAB::Ativa.Campo());
  Vinculo().Liga(cbxCampoVrReferencia, Col::TBPRCAB::Campo_Vr_Referencia.Campo());
  Vinculo().Liga(cbxColunaIndice, Col::TBPRCAB::Coluna_Indice.Campo());
  DefineChave(edtCodigo, {Col::TBPRCAB::Codigo_da_Tabela.Coluna()});
  DefinePrimeiroAposChave(edtDescricao);
  // Without controllers both the dataset and the dao passed on are null.
  TDaoBDE* dao = ControllerTBPRCAB ? ControllerTBPRCAB->daoTBPRCAB : nullptr;
  DefineDados(dao ? dao->cdsTabela.get() : nullptr, dao);
}

void TfrmTbPrCabDetalhe::PreencheNovo() {
  // A new table starts active, stored as "S".
  Dados()->CampoPorNome(Col::TBPRCAB::Ativa.Campo()).DefineTexto("S");
}

bool TfrmTbPrCabDetalhe::ValidaRegras(TValida& valida) {
  TDadosMemoria& dados = *Dados();
  // Each check runs even after one has failed, so every empty field gets its mark.
  bool ok = valida.Campo(edtDescricao, dados.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Campo()),
                         QStringLiteral("Informe a descrição da tabela"));
  // The code is read here for the duplicate lookup below.
  const QString codigo = dados.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Campo()).ComoTexto();
  // valida.Campo sits left of && so it is evaluated whatever ok already holds. Written as ok &&
  // ..., a missing description would leave the code unmarked.
  ok = valida.Campo(edtCodigo, dados.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Campo()),
                    QStringLiteral("Informe o código da tabela")) &&
       ok;
  // The check runs only on insertion, so editing an existing table does not trip over its own
  // code.
  if (dados.Estado() == TEstadoDados::Insercao) {
    const auto existente = Dao()->BuscaValor({Col::TBPRCAB::Codigo_da_Tabela.Coluna()}, {codigo});
    // A null result, a result of another type, or an empty code all count as not found.
    const auto* tabela = dynamic_cast<const TVEN_TBPRCAB*>(existente.get());
    if (tabela && !tabela->Codigo_da_Tabela().isEmpty()) {
      valida.Controller(edtCodigo, QStringLiteral("Código já existente"));
      ok = false;
    }
  }
  return ok;
}
