/*
 * Wraps a QComboBox and keeps FValues parallel to its items: Adiciona adds a text and its value at
 * the same index, and Value and SelecionaValor map between index and value through FValues. The
 * cadastro loaders build a controller of the given class and read every row through its DAO. They
 * add one "code description" item per row, with the code as value, optionally after an "all"
 * entry, and then select a default. The month and year loaders fill from fixed lists and the
 * current date. Every loader appends to the items already there.
 */
#include "uComboBoxTalmo.h"

#include <QComboBox>
#include <QDate>
#include <memory>

#include "uColunas.h"
#include "uControllers.h"
#include "uRotinas.h"

struct TComboBoxTalmo::TFonte {
  // Factory of the controller whose DAO supplies the rows; Cria<T> below fills it for each
  // controller class.
  std::unique_ptr<TBaseController> (*Cria)();
  const char* Codigo;
  const char* Descricao;
  const char* TodosTexto;
  const char* TodosCodigo;
  int LarguraCodigo = 0;  // codes filled with spaces on the right to this width
};

namespace {

template <class T>
std::unique_ptr<TBaseController> Cria() {
  return std::make_unique<T>();
}

}  // namespace

TComboBoxTalmo::TComboBoxTalmo(QComboBox* cxComboBox) : FcxComboBox(cxComboBox) {}

QStringList TComboBoxTalmo::Items() const {
  QStringList itens;
  for (int i = 0; i < FcxComboBox->count(); ++i) itens << FcxComboBox->itemText(i);
  return itens;
}

void TComboBoxTalmo::SetItems(const QStringList& itens) {
  FcxComboBox->clear();
  FcxComboBox->addItems(itens);
}

QString TComboBoxTalmo::Value() const {
  const int i = FcxComboBox->currentIndex();
  // When nothing is selected the index is -1, which gives an empty value.
  return i >= 0 && i < FValues.size() ? FValues[i] : QString();
}

int TComboBoxTalmo::IndexItem() const { return FcxComboBox->currentIndex(); }
void TComboBoxTalmo::SetIndexItem(int indice) { FcxComboBox->setCurrentIndex(indice); }

void TComboBoxTalmo::Limpar() {
  FcxComboBox->clear();
  FValues.clear();
}

void TComboBoxTalmo::Adiciona(const QString& item, const QString& valor) {
  FcxComboBox->addItem(item);
  FValues << valor;
}

void TComboBoxTalmo::SelecionaValor(const QString& valor) {
  // A value not in FValues gives -1, which leaves the combo with no selection.
  FcxComboBox->setCurrentIndex(FValues.indexOf(valor));
}

bool TComboBoxTalmo::CarregaTabela(const TFonte& fonte, bool OpcaoTodos) {
  std::unique_ptr<TBaseController> controller = fonte.Cria();
  TDaoBDE& dao = *controller->Dao();
  // The rows are then read from the DAO's cdsTabela.
  dao.BuscaValores({QString()}, {}, true);
  TDadosMemoria& dados = *dao.cdsTabela;
  // An empty table adds nothing, not even the "all" entry, and the false result makes the loaders
  // skip the selection.
  if (dados.Vazio()) return false;
  if (OpcaoTodos) Adiciona(QString::fromUtf8(fonte.TodosTexto), QString::fromLatin1(fonte.TodosCodigo));
  TCampo& codigo = dados.CampoPorNome(QString::fromLatin1(fonte.Codigo));
  TCampo& descricao = dados.CampoPorNome(QString::fromLatin1(fonte.Descricao));
  for (dados.Primeiro(); !dados.Fim(); dados.Proximo()) {
    const QString valor = codigo.ComoTexto();
    // With LarguraCodigo 4, code "51" and description "Venda", the item reads "51   Venda"; with a
    // width of 0 the code is not padded.
    Adiciona(valor.leftJustified(fonte.LarguraCodigo) + ' ' + descricao.ComoTexto(), valor);
  }
  return true;
}

namespace {

// The selection of the lookup loaders: "Todas" selects the first entry, any other text the entry
// with that code.
void SelecionaPadrao(TComboBoxTalmo& combo, const QString& ItemPadrao) {
  // Index 0 is the "all" entry when one was added, and otherwise the first row.
  if (ItemPadrao == QStringLiteral("Todas"))
    combo.SetIndexItem(0);
  else
    combo.SetIndexItem(combo.Values().indexOf(ItemPadrao));
}

}  // namespace

#define TABPRECOS_CARREGA_CADASTRO(NOME, CONTROLLER, CODIGO, DESCRICAO, TODOS) \
  void TComboBoxTalmo::NOME(const QString& ItemPadrao, bool OpcaoTodos) {      \
    const TFonte fonte{&Cria<CONTROLLER>, CODIGO, DESCRICAO, "Todas", TODOS};  \
    if (CarregaTabela(fonte, OpcaoTodos)) SelecionaPadrao(*this, ItemPadrao);  \
  }

TABPRECOS_CARREGA_CADASTRO(CarregaTpItem, TEST_TPITEMController, Col::TPITEM::Tipo_do_Item.Propriedade,
                           Col::TPITEM::Descricao_Tipo_do_Item.Propriedade, "")
TABPRECOS_CARREGA_CADASTRO(CarregaMarcas, TEST_MARCASController, Col::MARCAS::Codigo_da_Marca.Propriedade,
                           Col::MARCAS::Descricao_da_Marca.Propriedade, "")
TABPRECOS_CARREGA_CADASTRO(CarregaFamilia, TEST_FAMILIAController,
                           Col::FAMILIA::Codigo_da_Familia.Propriedade,
                           Col::FAMILIA::Descricao_da_Familia.Propriedade, "%")
TABPRECOS_CARREGA_CADASTRO(CarregaGrupos, TEST_GRUPOSController, Col::GRUPOS::Codigo_do_Grupo.Propriedade,
                           Col::GRUPOS::Descricao_do_Grupo.Propriedade, "")
TABPRECOS_CARREGA_CADASTRO(CarregaCores, TEST_CORESController, Col::CORES::Codigo_da_Cor_Tecido.Propriedade,
                           Col::CORES::Descricao_da_Cor_Tecido.Propriedade, "")
#undef TABPRECOS_CARREGA_CADASTRO

void TComboBoxTalmo::CarregaEmpresa(const QString& ItemPadrao, const QString& ValuePadrao, bool OpcaoTodos) {
  const TFonte fonte{&Cria<TCAD_EMPRESASController>, Col::EMPRESAS::Codigo_da_Empresa.Propriedade,
                     Col::EMPRESAS::Razao_Social_Empresa.Propriedade, "Todos", "%"};
  if (!CarregaTabela(fonte, OpcaoTodos)) return;
  // Only "Padrao" selects by ValuePadrao; any other text selects the first entry.
  if (ItemPadrao == QStringLiteral("Padrao"))
    SelecionaValor(ValuePadrao);
  else
    SetIndexItem(0);
}

void TComboBoxTalmo::CarregaCFOP(const QString& ValuePadrao, bool OpcaoTodos) {
  const TFonte fonte{&Cria<TCAD_CFOController>,
                     Col::CFO::Codigo_Fiscal_de_Operacao.Propriedade,
                     Col::CFO::Descricao_do_CFO.Propriedade,
                     "Todos",
                     "%",
                     4};
  if (!CarregaTabela(fonte, OpcaoTodos)) return;
  // Here "Padrao" selects the first entry, and any other text is taken as the value to select.
  if (ValuePadrao == QStringLiteral("Padrao"))
    SetIndexItem(0);
  else
    SelecionaValor(ValuePadrao);
}

void TComboBoxTalmo::CarregaMes(const QString& ItemPadrao, const QString& /*ValuePadrao*/, bool OpcaoTodos) {
  // Entry 0 of the month lists is added only with OpcaoTodos.
  for (std::size_t i = OpcaoTodos ? 0 : 1; i < MesesNomes.size(); ++i)
    Adiciona(MesesNomes[i].toString(), MesesValores[i].toString());
  // The current month is looked for as two digits, so March becomes "03".
  if (ItemPadrao == QStringLiteral("Atual"))
    SelecionaValor(QStringLiteral("%1").arg(QDate::currentDate().month(), 2, 10, QLatin1Char('0')));
  else
    SetIndexItem(0);
}

void TComboBoxTalmo::CarregaAno(const QString& ItemPadrao, const QString& /*ValuePadrao*/, bool OpcaoTodos) {
  if (OpcaoTodos) Adiciona(QStringLiteral("Todos"), QStringLiteral("%"));
  const int ano = QDate::currentDate().year();
  // Thirty-one years, from the current one down to thirty years before it.
  for (int a = ano; a >= ano - 30; --a) Adiciona(QString::number(a), QString::number(a));
  if (ItemPadrao == QStringLiteral("Atual"))
    SelecionaValor(QString::number(ano));
  else
    SetIndexItem(0);
}
