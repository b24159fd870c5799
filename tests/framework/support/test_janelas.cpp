/*
 * Tests the window helpers. InstalaTeclaNavegacao and TeclaNavegacao make Enter and Esc move focus
 * forward and back. ListaAberta tells whether an open drop-down list should keep those keys.
 * HabilitaEdicao switches the bound editors of one window between read-only and editable.
 * ZebraGrade sets a grid's row colours. AbreModal builds a window, shows it modally and returns
 * its result together with the window. TRegistroEditores is the registry these helpers consult for
 * unbound editors, drop-down detectors, custom editor types and the read-only state of widgets
 * without a read-only property. The modal tests arm teste::QuandoModalAparecer before opening a
 * window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

#include "uAmbienteTeste.h"
#include "uDM_Style.h"
#include "uJanelas.h"
#include "uRegistroEditores.h"

namespace {

// A detail window: three editors, a combo and a button, in tab order.
struct TJanelaDetalhe : QDialog {
  // The focus chain follows the order in which the widgets are created, which is their declaration
  // order here; the label takes no focus.
  QLineEdit* codigo = new QLineEdit(this);
  QLineEdit* descricao = new QLineEdit(this);
  QComboBox* lista = new QComboBox(this);
  QDoubleSpinBox* preco = new QDoubleSpinBox(this);
  QDateEdit* data = new QDateEdit(this);
  QCheckBox* inativo = new QCheckBox("Inativo", this);
  QPushButton* ok = new QPushButton("&Ok", this);
  QLineEdit* busca = new QLineEdit(this);
  QLabel* rotulo = new QLabel("Código", this);
  int cliques = 0;

  TJanelaDetalhe() {
    auto* l = new QVBoxLayout(this);
    for (QWidget* w :
         std::initializer_list<QWidget*>{rotulo, codigo, descricao, lista, preco, data, inativo, ok, busca})
      l->addWidget(w);
    lista->addItems({"A", "B", "C"});
    connect(ok, &QPushButton::clicked, this, [this] { ++cliques; });
    // Marking `busca` as unbound keeps HabilitaEdicao from making it read-only.
    TRegistroEditores::MarcaSemVinculo(busca);
    InstalaTeclaNavegacao(this);
  }
};

void Digita(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }

}  // namespace

TEST(TeclaNavegacao, EnterEscMovemOFoco) {
  TJanelaDetalhe j;
  j.show();
  j.codigo->setFocus();
  ASSERT_EQ(j.focusWidget(), j.codigo);
  // Return and Enter both move focus forward, and Esc moves it back. Esc leaves the window open
  // with result 0.
  Digita(j.codigo, Qt::Key_Return);
  EXPECT_EQ(j.focusWidget(), j.descricao);
  Digita(j.descricao, Qt::Key_Enter);
  EXPECT_EQ(j.focusWidget(), j.lista);
  Digita(j.lista, Qt::Key_Escape);
  EXPECT_EQ(j.focusWidget(), j.descricao);
  EXPECT_TRUE(j.isVisible());  // Esc does not close the window
  EXPECT_EQ(j.result(), 0);

  j.ok->setFocus();
  Digita(j.ok, Qt::Key_Return);
  EXPECT_EQ(j.cliques, 1);  // pressed once, not once more by the dialog's default handling
  EXPECT_EQ(j.focusWidget(), j.ok);
}

TEST(TeclaNavegacao, ListaAbertaFicaComAsTeclas) {
  TJanelaDetalhe j;
  j.show();
  j.lista->setFocus();
  EXPECT_FALSE(ListaAberta(j.lista));
  j.lista->showPopup();
  ASSERT_TRUE(ListaAberta(j.lista));
  EXPECT_TRUE(ListaAberta(j.lista->view()));  // the dropped list belongs to the combo

  // While the popup is open, TeclaNavegacao leaves both keys unchanged and focus stays on the
  // combo. Once the popup is closed, Enter is consumed (set to null) and focus moves on to
  // `preco`.
  for (QChar tecla : {QChar(13), QChar(27)}) {
    QChar k = tecla;
    TeclaNavegacao(&j, k);
    EXPECT_EQ(k, tecla);
    EXPECT_EQ(j.focusWidget(), j.lista);
  }
  j.lista->hidePopup();
  QChar k(13);
  TeclaNavegacao(&j, k);
  EXPECT_TRUE(k.isNull());
  EXPECT_EQ(j.focusWidget(), j.preco);

  // Keys other than Enter and Esc pass through unchanged.
  QChar outra('a');
  TeclaNavegacao(&j, outra);
  EXPECT_EQ(outra, QChar('a'));
  QChar filho(13);
  TeclaNavegacao(j.codigo, filho);  // not a window: nothing happens
  EXPECT_EQ(filho, QChar(13));
}

TEST(TeclaNavegacao, ListaRegistradaDeOutraClasse) {
  QWidget janela;
  auto* combo = new QWidget(&janela);
  combo->setObjectName("comboConsulta");
  auto* interno = new QLineEdit(combo);
  bool aberta = true;
  // The detector returns nullopt for widgets it does not know. ListaAberta on the inner editor
  // still reflects the registered parent, so detectors are consulted for a widget's ancestors.
  TRegistroEditores::RegistraListaSuspensa([&aberta](QWidget* w) -> std::optional<bool> {
    if (w->objectName() == "comboConsulta") return aberta;
    return std::nullopt;
  });
  EXPECT_TRUE(ListaAberta(interno));
  aberta = false;
  EXPECT_FALSE(ListaAberta(interno));
}

TEST(HabilitaEdicao, SoEditoresVinculados) {
  TJanelaDetalhe j;
  // A child created with Qt::Window counts as a separate window, and HabilitaEdicao must not reach
  // its editors.
  QWidget filha(&j, Qt::Window);
  auto* deOutraJanela = new QLineEdit(&filha);
  HabilitaEdicao(&j, false);
  EXPECT_TRUE(j.codigo->isReadOnly());
  EXPECT_TRUE(j.preco->isReadOnly());
  EXPECT_TRUE(j.data->isReadOnly());
  EXPECT_FALSE(j.busca->isReadOnly());
  EXPECT_FALSE(deOutraJanela->isReadOnly());
  EXPECT_TRUE(j.ok->isEnabled());
  // The combo and the check box have no read-only property of their own, so their state is read
  // from the registry.
  for (QWidget* w : std::initializer_list<QWidget*>{j.lista, j.inativo})
    EXPECT_TRUE(TRegistroEditores::SomenteLeitura(w)) << w->metaObject()->className();

  // Read-only combo and check box ignore the user.
  j.show();
  // While read-only, clicks and Space leave the box unchecked, and Down leaves the combo's index
  // at 0.
  QTest::mouseClick(j.inativo, Qt::LeftButton);
  QTest::keyClick(j.inativo, Qt::Key_Space);
  EXPECT_FALSE(j.inativo->isChecked());
  j.lista->setFocus();
  QTest::keyClick(j.lista, Qt::Key_Down);
  EXPECT_EQ(j.lista->currentIndex(), 0);

  HabilitaEdicao(&j, true);
  EXPECT_FALSE(j.codigo->isReadOnly());
  EXPECT_FALSE(j.data->isReadOnly());
  QTest::keyClick(j.inativo, Qt::Key_Space);
  EXPECT_TRUE(j.inativo->isChecked());
  // After editing is enabled again, the click toggles the box back off and Down moves the combo to
  // index 1.
  QTest::mouseClick(j.inativo, Qt::LeftButton, {}, QPoint(5, 5), 500);
  EXPECT_FALSE(j.inativo->isChecked());
  QTest::keyClick(j.lista, Qt::Key_Down);
  EXPECT_EQ(j.lista->currentIndex(), 1);
}

TEST(HabilitaEdicao, TipoRegistradoVemPrimeiro) {
  struct TEditorProprio : QWidget {
    bool leitura = false;
  };
  // The registered predicate and setter are tried before the built-in editor kinds, so this custom
  // widget gets its flag set in both directions.
  TRegistroEditores::RegistraEditor(
      {[](QWidget* w) { return dynamic_cast<TEditorProprio*>(w) != nullptr; },
       [](QWidget* w, bool s) { static_cast<TEditorProprio*>(w)->leitura = s; }});
  QWidget janela;
  auto* e = new TEditorProprio;
  e->setParent(&janela);
  HabilitaEdicao(&janela, false);
  EXPECT_TRUE(e->leitura);
  HabilitaEdicao(&janela, true);
  EXPECT_FALSE(e->leitura);
}

TEST(ZebraGrade, CoresDoModuloDeEstilos) {
  QTableView grade;
  // Without the styles module, ZebraGrade uses white rows alternating with a fixed colour.
  ZebraGrade(&grade);
  EXPECT_TRUE(grade.alternatingRowColors());
  EXPECT_EQ(grade.palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(grade.palette().color(QPalette::AlternateBase), QColor(191, 205, 219));

  // TDM_Style's default even-row colour is white, and deleting the module sets the global DM_Style
  // back to null.
  DM_Style = new TDM_Style;
  EXPECT_EQ(DM_Style->Even().Color, QColor(Qt::white));
  delete DM_Style;
  EXPECT_EQ(DM_Style, nullptr);
}

namespace {

struct TJanelaOk : QDialog {
  // The QPointer becomes null when the window is destroyed, which is how the tests see it freed.
  static inline QPointer<QDialog> ultima;
  TJanelaOk() { ultima = this; }
};

struct TJanelaQueFalha : QDialog {
  // The constructor throws, to test how AbreModal handles a window that fails to build.
  TJanelaQueFalha() { throw std::runtime_error("Tabela não encontrada"); }
};

struct TJanelaSimples : QWidget {
  static inline QPointer<QWidget> ultima;
  TJanelaSimples() { ultima = this; }
};

}  // namespace

TEST(AbreModal, ResultadoELiberacao) {
  const struct {
    int resultado;
    bool esperado;
  } casos[] = {{QDialog::Accepted, true}, {QDialog::Rejected, false}, {7, false}};
  for (const auto& c : casos) {
    bool semPai = false;
    teste::QuandoModalAparecer([&](QWidget* w) {
      // The window must be created without a parent.
      semPai = dynamic_cast<TJanelaOk*>(w) && w->parent() == nullptr;
      static_cast<QDialog*>(w)->done(c.resultado);
    });
    {
      const TModal<TJanelaOk> modal = AbreModal<TJanelaOk>();
      EXPECT_EQ(modal.Ok(), c.esperado);
      EXPECT_EQ(modal.Resultado, c.resultado);
      EXPECT_EQ(modal.Janela.get(), TJanelaOk::ultima.data());  // still there for what it tells
    }
    EXPECT_TRUE(semPai);
    EXPECT_TRUE(TJanelaOk::ultima.isNull());  // freed with the result
  }
}

TEST(AbreModal, PreparaAntesDeMostrar) {
  QString vista;
  teste::QuandoModalAparecer([&](QWidget* w) {
    vista = w->objectName();
    static_cast<QDialog*>(w)->accept();
  });
  // The preparation callback runs on the window before it is shown, so the shown dialog already
  // carries the name.
  EXPECT_TRUE(AbreModal<TJanelaOk>([](TJanelaOk& j) { j.setObjectName("preparada"); }).Ok());
  EXPECT_EQ(vista, "preparada");
}

TEST(AbreModal, JanelaQueNaoEhDialogo) {
  // A window that is not a QDialog gets its result through FechaComResultado. Only ResultadoOk
  // makes Ok() true, and the window is freed either way.
  for (int resultado : {ResultadoOk, 2}) {
    teste::QuandoModalAparecer([&](QWidget* w) { FechaComResultado(w, resultado); });
    EXPECT_EQ(AbreModal<TJanelaSimples>().Ok(), resultado == ResultadoOk);
    EXPECT_TRUE(TJanelaSimples::ultima.isNull());
  }
}

TEST(AbreModal, FalhaViraMensagemDeErro) {
  QString mostrada;
  teste::QuandoModalAparecer([&](QWidget* d) {
    mostrada = d->findChild<QLabel*>("lbl_Texto_Mensagem")->text();
    QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
  });
  // The constructor's exception is shown as an error message with its own text, and the result
  // holds no window.
  const TModal<TJanelaQueFalha> modal = AbreModal<TJanelaQueFalha>();
  EXPECT_FALSE(modal.Ok());
  EXPECT_EQ(modal.Janela, nullptr);
  EXPECT_EQ(mostrada, QString::fromUtf8("Tabela não encontrada"));
}
