/*
 * Test windows built on the base window classes, with a builder for a price-table dataset. The
 * list window rebuilds that dataset through a two-step wait-state load on every activation;
 * PassoCarga lets a test act in the middle of the load, and Cargas counts the loads. The detail
 * window binds its editors to the fields of the dataset it is given and counts button clicks and
 * saves. The lookup window only links a dataset. The operation dialog checks one field on Ok.
 */
#pragma once
// Small windows built on the bases, as the program's windows are: each states only what is its own.
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <stdexcept>

#include "uClassesUtil.h"
#include "uDadosMemoria.h"
#include "uJanelaBaseDetalhe.h"
#include "uJanelaBaseLista.h"
#include "uJanelaBaseOperacao.h"
#include "uJanelaBasePesquisa.h"
#include "uVinculoCampos.h"

namespace exemplo {

// A dataset of price tables: code, description, rate, date, active flag.
inline void CriaTabelas(TDadosMemoria& d, int linhas) {
  // Fields are removed first because Carrega calls this on every load with the same dataset.
  d.RemoveCampos();
  d.AdicionaCampoTexto("Codigo_da_Tabela", 5);
  d.AdicionaCampoTexto("Descricao", 40);
  d.AdicionaCampoReal("Taxa");
  d.AdicionaCampoData("Data");
  d.AdicionaCampoInteiro("Sequencia");
  d.AdicionaCampoTexto("Ativo", 1);
  d.CriaDados();
  for (int i = 1; i <= linhas; ++i) {
    d.Acrescenta();
    // Zero-padded to the field's width of 5: row 7 gives "00007".
    d.CampoPorNome("Codigo_da_Tabela").DefineTexto(QString("%1").arg(i, 5, 10, QChar('0')));
    d.CampoPorNome("Descricao").DefineTexto(QString("tabela %1").arg(i));
    // Row 3 gets a rate of 4.5; the date is left unset.
    d.CampoPorNome("Taxa").DefineReal(i * 1.5);
    d.CampoPorNome("Sequencia").DefineInteiro(i);
    d.CampoPorNome("Ativo").DefineTexto("S");
    d.Grava();
  }
  // The cursor is placed on the first row only when rows were added.
  if (linhas) d.Primeiro();
}

// A list window: Detalhe, Atualizar, Excluir (row-dependent), Fechar; loads in the wait state.
class TfrmListaExemplo : public TJanelaBaseLista {
 public:
  TDadosMemoria Tabelas;
  int Linhas = 3;
  std::function<void()> PassoCarga;  // runs inside the load
  int Cargas = 0;

  TfrmListaExemplo() {
    setWindowTitle("Tabelas");
    QAction* detalhe = CriaComando(TComando::Detalhe);
    QAction* atualizar = CriaComando(TComando::Atualizar);
    QAction* excluir = CriaComando(TComando::Excluir);
    QAction* fechar = CriaComando(TComando::Fechar);
    AdicionaNaBarra({detalhe, atualizar, excluir, nullptr, fechar});
    DefineComandosDeLinha({excluir});
    DefineMenuContexto({detalhe, atualizar, nullptr, excluir});
    AoExecutar(atualizar, [this] { Carrega(); });
    AoExecutar(excluir, [this] { Tabelas.Exclui(); });
  }
  void Carrega() {
    // The 2 matches the two AvancaEspera calls in the lambda: one after rebuilding the data and
    // one after relinking it.
    CarregaComEspera(2, [this] {
      ++Cargas;
      // The window is unlinked while the dataset's fields are removed and recreated, and linked
      // again at the end of the load.
      LigaDados(nullptr);
      CriaTabelas(Tabelas, Linhas);
      AvancaEspera();
      // PassoCarga runs while the window is still unlinked and the wait is halfway through.
      if (PassoCarga) PassoCarga();
      LigaDados(&Tabelas);
      AvancaEspera();
    });
  }

 protected:
  // Each activation reloads the table and adds one to Cargas.
  void FormActivate() override { Carrega(); }
};

// A detail window over the opener's dataset: key, description, rate, date, active flag.
class TfrmDetalheExemplo : public TJanelaBaseDetalhe {
 public:
  QLineEdit* edtCodigo;
  QLineEdit* edtDescricao;
  QDoubleSpinBox* edtTaxa;
  QDateEdit* edtData;
  QCheckBox* chkAtivo;
  QPushButton* btnAcao;
  int Acionamentos = 0;
  int Gravacoes = 0;

  // The editors are bound by field name and the key is defined before DefineDados hands over the
  // opener's dataset.
  explicit TfrmDetalheExemplo(TDadosMemoria* dados) {
    auto* area = new QWidget(this);
    auto* campos = new QFormLayout(area);
    edtCodigo = new QLineEdit(area);
    edtDescricao = new QLineEdit(area);
    edtTaxa = new QDoubleSpinBox(area);
    edtTaxa->setMaximum(1e6);
    edtData = new QDateEdit(area);
    chkAtivo = new QCheckBox("Ativo", area);
    btnAcao = new QPushButton("Ação", area);
    campos->addRow("Código", edtCodigo);
    campos->addRow("Descrição", edtDescricao);
    campos->addRow("Taxa", edtTaxa);
    campos->addRow("Data", edtData);
    campos->addRow("", chkAtivo);
    campos->addRow("", btnAcao);
    DefineConteudo(area);
    QObject::connect(btnAcao, &QPushButton::clicked, [this] { ++Acionamentos; });
    Vinculo().Liga(edtCodigo, "Codigo_da_Tabela");
    Vinculo().Liga(edtDescricao, "Descricao");
    Vinculo().Liga(edtTaxa, "Taxa");
    Vinculo().Liga(edtData, "Data");
    // The check box is bound to a one-character text field; PreencheNovo puts "S" there for a new
    // record.
    Vinculo().LigaMarcacao(chkAtivo, "Ativo");
    DefineChave(edtCodigo, {"Codigo da Tabela"});
    DefineDados(dados, nullptr);
  }

 protected:
  void PreencheNovo() override { Dados()->CampoPorNome("Ativo").DefineTexto("S"); }
  bool ValidaRegras(TValida& v) override {
    bool ok = v.Campo(edtCodigo, Dados()->CampoPorNome("Codigo_da_Tabela"), "Informe o código");
    // The new rule is called to the left of &&, so it runs even when the code rule already failed,
    // and both editors can be marked at once.
    ok = v.Campo(edtDescricao, Dados()->CampoPorNome("Descricao"), "Informe a descrição") && ok;
    return ok;
  }
  // The flag is ignored; only the count changes, and success is reported without writing anything.
  bool GravaRegistro(bool) override {
    ++Gravacoes;
    return true;
  }
};

// A lookup window over a dataset.
class TfrmPesquisaExemplo : public TJanelaBasePesquisa {
 public:
  explicit TfrmPesquisaExemplo(TDadosMemoria* dados = nullptr) { LigaDados(dados); }
};

// An operation dialog: one field; Ok fails on an empty field (mark) or raises on "ERRO".
class TfrmOperacaoExemplo : public TJanelaBaseOperacao {
 public:
  QLineEdit* edtPercentual;
  QLineEdit* edtOutro;
  std::unique_ptr<TValida> Valida;

  TfrmOperacaoExemplo() {
    edtPercentual = new QLineEdit(this);
    edtOutro = new QLineEdit(this);
    AreaCampos()->addWidget(edtPercentual);
    AreaCampos()->addWidget(edtOutro);
    DefineTabela("00001", "TABELA PADRAO");
  }
  void Confirma() override {
    // A fresh TValida each time removes the marks of the previous attempt.
    Valida = std::make_unique<TValida>();
    // An empty field leaves a mark and returns without closing the dialog.
    if (edtPercentual->text().isEmpty()) {
      Valida->Controller(edtPercentual, "Informe o percentual");
      return;
    }
    // The exception leaves Confirma before FechaOk, so the dialog stays open.
    if (edtPercentual->text() == "ERRO") throw std::runtime_error("falha no reajuste");
    FechaOk();
  }
};

}  // namespace exemplo
