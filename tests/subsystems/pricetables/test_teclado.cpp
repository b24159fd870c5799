// The price-table windows used by keyboard alone, as soon as they open.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "uBasePrecos.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uEditorNumero.h"
#include "uEscolhaArredondamento.h"
#include "uJanelas.h"
#include "uTbPrCabCopiaTabela.h"
#include "uTbPrCabDetalhe.h"
#include "uTbPrCabReajuste.h"
#include "uTbPrCabReajusteII.h"

namespace {

// Opens the window as the program does (AbreModal) and lets `usuario` work on it once it is
// activated. True when it closed with Ok.
template <class T>
bool Abre(const std::function<void(T&)>& usuario) {
  teste::QuandoModalAparecer([usuario](QWidget* janela) {
    auto* t = qobject_cast<T*>(janela);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([t] { return t->Ativada() && !t->EmEspera(); }, 10000));
    usuario(*t);
    if (t->isVisible()) t->FechaCancelar();
  });
  return AbreModal<T>().Ok();
}

// The field that has the focus: a number or date field rather than the text box inside it.
QWidget* Campo() {
  QWidget* w = teste::Focado();
  if (w && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) return w->parentWidget();
  return w;
}

QString Nome(const QWidget* w) { return w ? w->objectName() + "/" + w->metaObject()->className() : "nada"; }

// From the focus the window opened with, Tab walks exactly `ordem` and comes back to its start.
template <class T>
void ConfereTabulacao(const std::function<QList<QWidget*>(T&)>& ordem) {
  Abre<T>([&](T& janela) {
    const QList<QWidget*> esperada = ordem(janela);
    QStringList vistos{Nome(Campo())};
    for (qsizetype i = 0; i < esperada.size(); ++i) {
      teste::Tecla(Qt::Key_Tab);
      vistos << Nome(Campo());
    }
    QStringList nomes;
    for (QWidget* w : esperada) nomes << Nome(w);
    nomes << Nome(esperada.value(0));
    EXPECT_EQ(vistos, nomes) << janela.windowTitle().toStdString();
  });
}

QString DescricaoDaTabela(TConexaoAlheia& vendas, const QString& codigo) {
  return vendas.Valor(
      QStringLiteral("SELECT \"Descricao da Tabela\" FROM TBPRCAB WHERE \"Codigo da Tabela\"='%1'")
          .arg(codigo));
}

using Teclado = BasePrecos;

}  // namespace

TEST_F(Teclado, CopiaInteiraSoComTeclasLogoAoAbrir) {
  const QString origem = Conteudo("90000");
  EXPECT_TRUE(Abre<TfrmTbPrCabCopiaTabela>([](TfrmTbPrCabCopiaTabela& d) {
    teste::Digita("90009");
    teste::Tecla(Qt::Key_Tab);
    teste::Digita("copia pelo teclado");
    teste::RespondeComTecla(Qt::Key_Return);  // the preview, "Confirmar" focused
    teste::Tecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 10000));
  }));
  EXPECT_EQ(Conteudo("90009"), origem);
  EXPECT_EQ(DescricaoDaTabela(*Base().Alheia(), "90009"), "COPIA PELO TECLADO");
}

TEST_F(Teclado, ReajusteInteiroSoComTeclasLogoAoAbrir) {
  EXPECT_TRUE(Abre<TfrmTbPrCabReajuste>([](TfrmTbPrCabReajuste& d) {
    teste::Digita("10");
    teste::RespondeComTecla(Qt::Key_C, Qt::AltModifier);  // the preview: "&Confirmar"
    teste::Tecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 10000));
  }));
  EXPECT_TRUE(Item("90000", "T000000001").startsWith("13.5700|11.0000|10.0000|"))
      << Item("90000", "T000000001").toStdString();
}

// Every window opens with the focus in its first field, and Tab walks the fields as they are drawn
// (or in the order the window gives), the buttons last, without stopping anywhere unseen.
TEST_F(Teclado, FocoAoAbrirEOrdemDeTabulacao) {
  ConfereTabulacao<TfrmTbPrCabCopiaTabela>([](TfrmTbPrCabCopiaTabela& d) {
    return QList<QWidget*>{d.edtTabela, d.edtDescricao, d.BotaoOk(), d.BotaoCancelar()};
  });
  ConfereTabulacao<TfrmTbPrCabReajuste>([](TfrmTbPrCabReajuste& d) {
    // the rounding's step and direction are off while "Centavos (padrão)" is chosen
    return QList<QWidget*>{d.edtPercentual, d.edtArredondamento->cbModo, d.BotaoOk(), d.BotaoCancelar()};
  });
  ConfereTabulacao<TfrmTbprCabReajusteII>([](TfrmTbprCabReajusteII& d) {
    return QList<QWidget*>{d.edtData,    d.cxcbTpItem,     d.cxcbFamilia,   d.cxcbGrupos,
                           d.cxcbMarcas, d.cxcbCores,      d.edtPercentual, d.edtArredondamento->cbModo,
                           d.BotaoOk(),  d.BotaoCancelar()};
  });
  ConfereTabulacao<TfrmTbPrCabDetalhe>([](TfrmTbPrCabDetalhe& d) {
    return QList<QWidget*>{d.edtCodigo, d.edtDescricao, d.chkAtiva, d.cbxCampoVrReferencia,
                           d.cbxColunaIndice};
  });
}

// The commands' shortcuts reach the window from inside a text field: Ctrl+E from the code field
// starts editing, Ctrl+Z from the description discards what was typed. A command that is off leaves
// the key to the field.
TEST_F(Teclado, AtalhosDosComandosValemDentroDosCampos) {
  TDadosMemoria& tabelas = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  Abre<TfrmTbPrCabDetalhe>([&](TfrmTbPrCabDetalhe& d) {
    const QKeyEvent ctrlZ(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(d.AtalhoDeComando(ctrlZ)) << "Desfazer is off while browsing";
    ASSERT_EQ(Campo(), d.edtCodigo);
    teste::Tecla(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(tabelas.Estado(), TEstadoDados::Edicao);
    ASSERT_EQ(Campo(), d.edtDescricao);
    EXPECT_TRUE(d.AtalhoDeComando(ctrlZ));
    teste::Digita("mudada");
    EXPECT_EQ(d.edtDescricao->text(), "MUDADA");
    teste::Tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tabelas.Estado(), TEstadoDados::Navegacao);
    EXPECT_EQ(d.edtDescricao->text(), "TABELA DE TESTE");
  });
  EXPECT_EQ(tabelas.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).ComoTexto(),
            "TABELA DE TESTE");
  EXPECT_EQ(DescricaoDaTabela(*Base().Alheia(), "90000"), "TABELA DE TESTE");
}
