/*
 * Builds the detail window of one price index: brand and family lookup combos filled from the
 * brand and family controllers' data sets, and five number editors, all bound to the index data
 * set's fields through Vinculo. Codes present in the index data set but absent from those data
 * sets get bare entries so the bound combos can show them. The family combo is disabled while a
 * stored row is edited. A new row gets the pair handed in by the opener and zeroed percentages. An
 * insert must name both codes and a pair not yet stored; AposSalvar clears the handed pair and
 * sets FAlterou.
 */
#include "uTbIndPrDetalhe.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include "uClassesUtil.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uEditorNumero.h"
#include "uIndicesPreco.h"
#include "uVinculoCampos.h"

namespace {

// A lookup field: shows the registry's description, stores its code; the list shows
// "Descrição" and "Cód." side by side.
QComboBox* CriaPesquisa(QWidget* pai, TDadosMemoria* registro, const char* campoCodigo,
                        const char* campoDescricao) {
  auto* combo = new QComboBox(pai);
  // Column 0 shows the description and carries the code under Qt::UserRole, which findData
  // searches by default, so codes are matched there.
  auto* modelo = new QStandardItemModel(0, 2, combo);
  modelo->setHorizontalHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Cód.")});
  // No data set gives an empty list.
  if (registro) {
    const TCampo& codigo = registro->CampoPorNome(campoCodigo);
    const TCampo& descricao = registro->CampoPorNome(campoDescricao);
    for (int i = 0; i < registro->QuantidadeRegistros(); ++i) {
      // Rows are read in the data set's order through LinhaFisica, since TextoNa takes a physical
      // row.
      const int linha = registro->LinhaFisica(i);
      auto* texto = new QStandardItem(descricao.TextoNa(linha));
      texto->setData(codigo.TextoNa(linha), Qt::UserRole);
      modelo->appendRow({texto, new QStandardItem(codigo.TextoNa(linha))});
    }
  }
  auto* lista = new QTableView(combo);
  lista->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista->verticalHeader()->hide();
  lista->setMinimumWidth(300);
  combo->setModel(modelo);
  combo->setView(lista);
  lista->setColumnWidth(0, 260);
  lista->setColumnWidth(1, 40);
  // No entry shown until the binding sets one.
  combo->setCurrentIndex(-1);
  return combo;
}

// A code that the registry lacks still gets an entry (with no description), so that the field
// keeps it instead of emptying it.
void AsseguraCodigo(QComboBox* combo, const QString& codigo) {
  // Empty codes and codes already listed are skipped, so repeated calls add nothing twice.
  if (codigo.isEmpty() || combo->findData(codigo) >= 0) return;
  // The cast holds because CriaPesquisa gave every combo a QStandardItemModel.
  auto* modelo = static_cast<QStandardItemModel*>(combo->model());
  auto* texto = new QStandardItem();
  texto->setData(codigo, Qt::UserRole);
  modelo->appendRow({texto, new QStandardItem(codigo)});
}

}  // namespace

TfrmTbIndPrDetalhe::TfrmTbIndPrDetalhe(QWidget* pai) : TJanelaBaseDetalhe(pai) {
  setObjectName("frmTbIndPrDetalhe");
  setWindowTitle(QStringLiteral("Indices detalhe"));
  setFixedSize(564, 296);
  auto* area = new QWidget(this);
  auto* campos = new QFormLayout(area);
  // A missing controller leaves its combo empty.
  TDadosMemoria* marcas = ControllerMARCAS ? ControllerMARCAS->daoMARCAS->cdsTabela.get() : nullptr;
  TDadosMemoria* familias = ControllerFAMILIA ? ControllerFAMILIA->daoFAMILIA->cdsTabela.get() : nullptr;
  FMarca = CriaPesquisa(area, marcas, Col::TBINDPR::Codigo_da_Marca.Propriedade,
                        Col::MARCAS::Descricao_da_Marca.Propriedade);
  FMarca->setObjectName("cbMarca");
  FFamilia = CriaPesquisa(area, familias, Col::TBINDPR::Codigo_da_Familia.Propriedade,
                          Col::FAMILIA::Descricao_da_Familia.Propriedade);
  FFamilia->setObjectName("cbFamilia");
  campos->addRow(QStringLiteral("Marca"), FMarca);
  campos->addRow(QStringLiteral("Família"), FFamilia);
  Vinculo().Liga(FMarca, Col::TBINDPR::Codigo_da_Marca.Campo());
  Vinculo().Liga(FFamilia, Col::TBINDPR::Codigo_da_Familia.Campo());
  // Editors n = 1..5 bind to Porc1..Porc5 and are kept in FPorcs[0..4].
  for (int n = 1; n <= 5; ++n) {
    auto* porc = new TEditorNumero(QStringLiteral(",0.00;-,0.00"), area);
    porc->setObjectName(QStringLiteral("edPorc%1").arg(n));
    campos->addRow(QStringLiteral("Procentagem %1").arg(n), porc);
    Vinculo().Liga(porc, QStringLiteral("Porc%1").arg(n));
    FPorcs[n - 1] = porc;
  }
  DefineConteudo(area);
  DefineChave(FMarca, {Col::TBINDPR::Codigo_da_Marca.Coluna(), Col::TBINDPR::Codigo_da_Familia.Coluna()});
  // Without the index controller no data is bound.
  if (ControllerTBINDPR) {
    TDadosMemoria* indices = ControllerTBINDPR->daoTBINDPR->cdsTabela.get();
    const TCampo& marca = indices->CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade);
    const TCampo& familia = indices->CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade);
    // Every stored code gets an entry before DefineDados binds the data, so the combos can show
    // it.
    for (int i = 0; i < indices->QuantidadeRegistros(); ++i) {
      AsseguraCodigo(FMarca, marca.TextoNa(indices->LinhaFisica(i)));
      AsseguraCodigo(FFamilia, familia.TextoNa(indices->LinhaFisica(i)));
    }
    connect(indices, &TDadosMemoria::EstadoMudou, this, &TfrmTbIndPrDetalhe::EstadoDosDados);
    DefineDados(indices, ControllerTBINDPR->daoTBINDPR);
    // The signal reports only later changes, so the current state is applied now.
    EstadoDosDados(indices->Estado());
  }
}

void TfrmTbIndPrDetalhe::EstadoDosDados(TEstadoDados estado) {
  // The pair of a stored index cannot be changed.
  FFamilia->setEnabled(estado != TEstadoDados::Edicao);
}

void TfrmTbIndPrDetalhe::PreencheNovo() {
  TDadosMemoria& dados = *Dados();
  // Both codes are needed; a single one is ignored.
  if (!FCodigo_da_Marca.isEmpty() && !FCodigo_da_Familia.isEmpty()) {
    AsseguraCodigo(FMarca, FCodigo_da_Marca);
    AsseguraCodigo(FFamilia, FCodigo_da_Familia);
    dados.CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade).DefineTexto(FCodigo_da_Marca);
    dados.CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade).DefineTexto(FCodigo_da_Familia);
  }
  // Percentages start at zero even without a handed pair.
  for (int n = 1; n <= 5; ++n) dados.CampoPorNome(QStringLiteral("Porc%1").arg(n)).DefineMoeda(TMoeda());
}

bool TfrmTbIndPrDetalhe::ValidaRegras(TValida& valida) {
  // Edits of a stored index skip these checks.
  if (Dados()->Estado() != TEstadoDados::Insercao) return true;
  TDadosMemoria& dados = *Dados();
  if (!valida.Campo(FMarca, dados.CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade),
                    TIndicesPreco::MsgInformeMarca))
    return false;
  if (!valida.Campo(FFamilia, dados.CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade),
                    TIndicesPreco::MsgInformeFamilia))
    return false;
  if (TIndicesPreco::ParCadastrado(
          *Dao(), dados.CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade).ComoTexto(),
          dados.CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade).ComoTexto())) {
    // Both combos are marked, since the pair as a whole is taken.
    valida.Controller(FMarca, TIndicesPreco::MsgJaCadastrado);
    valida.Controller(FFamilia, TIndicesPreco::MsgJaCadastrado);
    return false;
  }
  return true;
}

void TfrmTbIndPrDetalhe::AposSalvar() {
  // Cleared so the next new row is not prefilled with the same pair.
  FCodigo_da_Marca.clear();
  FCodigo_da_Familia.clear();
  FAlterou = true;
}
