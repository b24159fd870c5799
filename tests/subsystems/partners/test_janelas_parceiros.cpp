// The partner list, its attachment detail and the registry lookup, for clients and for
// representatives: one implementation, driven by keys through the real windows on the demo store.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "uClassesUtil.h"
#include "uComandosListaPrecos.h"
#include "uControllers.h"
#include "uDM_Style.h"
#include "uDaoBDE.h"
#include "uGrade.h"
#include "uJanelaConsultaParceiro.h"
#include "uJanelaDetalheParceiro.h"
#include "uMarcasCampos.h"
#include "uTbPrCliList.h"
#include "uTbPrRepList.h"
#include "uTesteComBase.h"

namespace {

// What differs between the kinds, as the store and the windows show it.
struct TCasoTipo {
  const char* Nome;
  const TTipoParceiro& (*Tipo)();
  std::function<std::unique_ptr<TJanelaListaParceiros>()> Abre;
  const char* TabelaVinculo;  // the attachments
  const char* TabelaItens;
  const char* Cadastro;  // the registry, in CADASTRO
  const char* ColunaCodigo;
  const char* ColunaNome;      // the registry's name column
  const char* ForaDoTipo;      // a registry code that is no partner of this kind ("" when all are)
  bool FuncoesSeguemComandos;  // the load's command switch reaches the "Funções" button
};

const TCasoTipo Casos[] = {
    {"Clientes", &TTipoParceiro::Cliente, [] { return std::make_unique<TfrmTbPrCliList>(); }, "TBPRCLI",
     "TBPRCIT", "DESTINAT", "Codigo", "Razao Social", "5001", false},
    {"Representantes", &TTipoParceiro::Representante, [] { return std::make_unique<TfrmTbPrRepList>(); },
     "TBPRREP", "TBPRRIT", "REPRESEN", "Codigo do Representante", "Razao Social Represent", "", true},
};

// The kind's name in the test listings instead of the bytes of the case.
void PrintTo(const TCasoTipo& caso, std::ostream* saida) { *saida << caso.Nome; }

class JanelasParceiros : public TesteComDemo, public ::testing::WithParamInterface<TCasoTipo> {
 protected:
  void SetUp() override {
    TesteComDemo::SetUp();
    DM_Style = &FEstilos;
    FTabela = Base().Valor(QStringLiteral("select min(\"Codigo da Tabela\") from %1").arg(C().TabelaVinculo));
    Base().CarregaPrincipal(FTabela);
  }
  void TearDown() override {
    FLista.reset();
    DM_Style = nullptr;
    TesteComDemo::TearDown();
  }
  const TCasoTipo& C() const { return GetParam(); }
  const TTipoParceiro& Tipo() const { return C().Tipo(); }
  TDadosMemoria& Vinculos() const { return *Tipo().Vinculos.Dao()->cdsTabela; }
  TJanelaListaParceiros& AbreLista() {
    FLista = C().Abre();
    teste::EsperaAtivar(*FLista);
    return *FLista;
  }
  int Conta(const char* tabela, const QString& condicao = QString()) const {
    QString sql =
        QStringLiteral("select count(*) from %1 where \"Codigo da Tabela\" = '%2'").arg(tabela, FTabela);
    if (!condicao.isEmpty()) sql += " and " + condicao;
    return Base().Valor(sql).toInt();
  }
  QString DoParceiro(const QString& codigo) const {
    return QStringLiteral("\"%1\" = '%2'").arg(C().ColunaCodigo, codigo);
  }
  // A registry code of this kind that the table does not have.
  QString CodigoLivre() const {
    QString sql = QStringLiteral(
                      "select min(\"%1\") from N_CADASTRO.%2 where \"%1\" not in (select \"%1\" from %3 "
                      "where \"Codigo da Tabela\" = '%4')")
                      .arg(C().ColunaCodigo, C().Cadastro, C().TabelaVinculo, FTabela);
    if (QString(C().ForaDoTipo) != "") sql += " and Tipo in ('C','E')";
    return Base().Consulta()->Valor(sql);
  }
  QString NomeNoCadastro(const QString& codigo) const {
    return Base().Valor(QStringLiteral("select \"%1\" from %2 where \"%3\" = '%4'")
                            .arg(C().ColunaNome, C().Cadastro, C().ColunaCodigo, codigo),
                        "CADASTRO");
  }
  // Opens the detail from the list (Ctrl+D) and runs `acao` in it; closes it with Alt+F4.
  void NoDetalhe(const std::function<void(TJanelaDetalheParceiro&)>& acao) {
    bool abriu = false;
    teste::QuandoModalAparecer([&](QWidget* w) {
      auto* detalhe = qobject_cast<TJanelaDetalheParceiro*>(w);
      ASSERT_NE(detalhe, nullptr);
      abriu = true;
      teste::EsperaAtivar(*detalhe);
      EXPECT_EQ(detalhe->windowTitle(), Tipo().TituloDetalhe);
      acao(*detalhe);
      teste::Tecla(Qt::Key_F4, Qt::AltModifier);
    });
    FLista->activateWindow();
    teste::Tecla(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(abriu);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  static QString Marca(TValida* valida, QWidget* campo) {
    return valida ? valida->Marcas().Mensagem(campo) : QString();
  }

  TDM_Style FEstilos;
  QString FTabela;
  std::unique_ptr<TJanelaListaParceiros> FLista;
};

}  // namespace

TEST_P(JanelasParceiros, ListaMostraOsParceirosDaTabelaCorrente) {
  TJanelaListaParceiros& lista = AbreLista();
  EXPECT_EQ(lista.windowTitle(), Tipo().TituloLista);
  EXPECT_EQ(lista.Codigo_da_Tabela(), FTabela);
  EXPECT_EQ(lista.Grade()->model()->rowCount(), Conta(C().TabelaVinculo));
  EXPECT_GT(Conta(C().TabelaVinculo), 0);
  for (QAction* a : {lista.actItens, lista.actCopiar, lista.actReajuste, lista.actExcluir, lista.actDetalhe})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

TEST_P(JanelasParceiros, TabelaSemParceirosSoPermiteDetalhe) {
  Base().Executa(QStringLiteral("delete from %1").arg(C().TabelaVinculo));
  TJanelaListaParceiros& lista = AbreLista();
  EXPECT_EQ(lista.Grade()->model()->rowCount(), 0);
  for (QAction* a : {lista.actItens, lista.actCopiar, lista.actReajuste, lista.actExcluir})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  EXPECT_TRUE(lista.actDetalhe->isEnabled());
}

// Ctrl+Del takes the current partner off the table with its items, and nothing of any other.
TEST_P(JanelasParceiros, ExcluirApagaOParceiroESeusItensSo) {
  TJanelaListaParceiros& lista = AbreLista();
  const QString codigo = Vinculos().CampoPorNome(Tipo().CampoCodigo).ComoTexto();
  const int vinculos = Conta(C().TabelaVinculo);
  const int itensDosOutros = Conta(C().TabelaItens, "not " + DoParceiro(codigo));
  ASSERT_GT(Conta(C().TabelaItens, DoParceiro(codigo)), 0);
  QString pergunta;
  teste::QuandoModalAparecer([&](QWidget* d) {
    if (auto* texto = d->findChild<QLabel*>("lbl_Texto_Mensagem")) pergunta = texto->text();
    QTest::keyClick(d, Qt::Key_Return);
  });
  lista.activateWindow();
  teste::Tecla(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_TRUE(pergunta.startsWith("Confirma excluir o registro ?")) << pergunta.toStdString();
  EXPECT_TRUE(pergunta.contains(codigo)) << pergunta.toStdString();
  EXPECT_EQ(Conta(C().TabelaItens, DoParceiro(codigo)), 0);
  EXPECT_EQ(Conta(C().TabelaVinculo, DoParceiro(codigo)), 0);
  EXPECT_EQ(Conta(C().TabelaItens), itensDosOutros);
  EXPECT_EQ(Conta(C().TabelaVinculo), vinculos - 1);
  EXPECT_EQ(lista.Grade()->model()->rowCount(), vinculos - 1);
}

// The attachment cannot be deleted: its items stay too, the row stays and the log says why.
TEST_P(JanelasParceiros, ExclusaoRecusadaNaoApagaNada) {
  Base().Executa(QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, "
                                "'recusado'); END")
                     .arg(C().TabelaVinculo));
  TJanelaListaParceiros& lista = AbreLista();
  const QString codigo = Vinculos().CampoPorNome(Tipo().CampoCodigo).ComoTexto();
  const int itens = Conta(C().TabelaItens, DoParceiro(codigo));
  teste::QuandoModalAparecer([](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); });
  lista.activateWindow();
  teste::Tecla(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Conta(C().TabelaItens, DoParceiro(codigo)), itens);
  EXPECT_EQ(Conta(C().TabelaVinculo, DoParceiro(codigo)), 1);
  EXPECT_EQ(lista.Grade()->model()->rowCount(), Conta(C().TabelaVinculo));
  const QString log = Base().Log.join('\n');
  EXPECT_TRUE(log.contains(codigo + " da tabela " + FTabela + " não excluído")) << log.toStdString();
  EXPECT_FALSE(log.contains("recusado"));
}

// A short code is completed with zeros and looked up; the marks of the exit rule; a new partner
// saved with its registry name shows in the list at once.
TEST_P(JanelasParceiros, DetalheNovoCompletaConfereEGrava) {
  TJanelaListaParceiros& lista = AbreLista();
  const int antes = Conta(C().TabelaVinculo);
  const QString ligado = Vinculos().CampoPorNome(Tipo().CampoCodigo).ComoTexto();
  const QString livre = CodigoLivre();
  ASSERT_FALSE(livre.isEmpty());
  NoDetalhe([&](TJanelaDetalheParceiro& d) {
    teste::Tecla(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(teste::Focado(), d.edCodigo);
    EXPECT_EQ(d.edCodigo_da_Tabela->text(), FTabela);
    const struct {
      QString Digitado;
      QString Codigo;
      QString Marca;
    } saidas[] = {{ligado, ligado, Tipo().MsgJaInformadoAoSair},
                  {"9999", "9999", Tipo().MsgNaoCadastrado},
                  {QString(C().ForaDoTipo), QString(C().ForaDoTipo), Tipo().MsgNaoCadastrado},
                  {QString::number(livre.toInt()), livre, QString()}};
    for (const auto& s : saidas) {
      if (s.Digitado.isEmpty()) continue;
      teste::DigitaNoCampo(d.edCodigo, s.Digitado);
      EXPECT_EQ(d.edCodigo->text(), s.Codigo);
      EXPECT_EQ(Marca(d.ValidaCodigo(), d.edCodigo), s.Marca) << s.Digitado.toStdString();
      // a code that is not a partner takes away the name an earlier code brought
      EXPECT_EQ(d.edRazao_Social->text(),
                s.Marca == Tipo().MsgNaoCadastrado ? QString() : NomeNoCadastro(s.Codigo));
    }
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Vinculos().Editando());
  });
  EXPECT_EQ(Conta(C().TabelaVinculo, DoParceiro(livre)), 1);
  EXPECT_EQ(lista.Grade()->model()->rowCount(), antes + 1);
  EXPECT_EQ(
      Base().Valor(QStringLiteral("select \"%1\" from %2 where \"Codigo da Tabela\" = '%3' and %4")
                       .arg(Tipo().CampoNome == "Razao_Social" ? "Razao Social" : "Razao Social Represent",
                            C().TabelaVinculo, FTabela, DoParceiro(livre))),
      NomeNoCadastro(livre));
}

// Saving checks again: no code, or a partner the table has, also when an edit keeps the code.
TEST_P(JanelasParceiros, SalvarRecusaCodigoVazioEParceiroJaInformado) {
  AbreLista();
  const int antes = Conta(C().TabelaVinculo);
  NoDetalhe([&](TJanelaDetalheParceiro& d) {
    teste::Tecla(Qt::Key_N, Qt::ControlModifier);
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Marca(d.Valida(), d.edCodigo), Tipo().MsgInformeCodigo);
    EXPECT_TRUE(Vinculos().Editando());
    teste::Tecla(Qt::Key_Z, Qt::ControlModifier);
    teste::Tecla(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(d.edCodigo->isEnabled());
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Marca(d.Valida(), d.edCodigo), Tipo().MsgJaInformado);
    EXPECT_TRUE(Vinculos().Editando());
  });
  EXPECT_FALSE(Vinculos().Editando());  // closing discarded the edit
  EXPECT_EQ(Conta(C().TabelaVinculo), antes);
}

// F1 in the code field opens the kind's registry lookup; Enter takes its current row.
TEST_P(JanelasParceiros, F1EscolheNoCadastroDoTipo) {
  AbreLista();
  NoDetalhe([&](TJanelaDetalheParceiro& d) {
    teste::Tecla(Qt::Key_N, Qt::ControlModifier);
    QString escolhido;
    int linhas = -1;
    teste::QuandoModalAparecer([&](QWidget* w) {
      auto* consulta = qobject_cast<TJanelaConsultaParceiro*>(w);
      ASSERT_NE(consulta, nullptr);
      EXPECT_EQ(consulta->windowTitle(), Tipo().TituloConsulta);
      linhas = consulta->Grade()->model()->rowCount();
      consulta->Grade()->DefineLinhaAtual(1);
      TDadosMemoria& cadastro = *Tipo().Cadastro.Dao()->cdsTabela;
      escolhido = cadastro.CampoPorNome(Tipo().CampoCodigo).TextoNa(cadastro.LinhaFisica(1));
      QTest::keyClick(consulta->Grade(), Qt::Key_Return);
    });
    QTest::keyRelease(d.edCodigo, Qt::Key_F1);
    QString sql = QStringLiteral("select count(*) from %1").arg(C().Cadastro);
    if (QString(C().ForaDoTipo) != "") sql += " where Tipo in ('C','E')";
    EXPECT_EQ(linhas, Base().Valor(sql, "CADASTRO").toInt());
    EXPECT_EQ(d.edCodigo->text(), escolhido);
    EXPECT_EQ(d.edRazao_Social->text(), NomeNoCadastro(escolhido));
  });
}

// Only the representatives' "Funções" button follows the commands off and on during a load.
TEST_P(JanelasParceiros, FuncoesDuranteACarga) {
  TJanelaListaParceiros& lista = AbreLista();
  EXPECT_TRUE(lista.BotaoFuncoes()->isEnabled());
  lista.AtivaActions(false);
  EXPECT_EQ(lista.BotaoFuncoes()->isEnabled(), !C().FuncoesSeguemComandos);
  EXPECT_FALSE(lista.actDetalhe->isEnabled());
  lista.AtivaActions(true);
  EXPECT_TRUE(lista.BotaoFuncoes()->isEnabled());
}

// A new attachment the store refuses stays on the screen in insert, with what was typed, and the
// log says so; nothing is listed as saved.
TEST_P(JanelasParceiros, GravacaoRecusadaMantemODigitado) {
  Base().Executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                                "'recusado'); END")
                     .arg(C().TabelaVinculo));
  AbreLista();
  const int antes = Conta(C().TabelaVinculo);
  const QString livre = CodigoLivre();
  NoDetalhe([&](TJanelaDetalheParceiro& d) {
    teste::Tecla(Qt::Key_N, Qt::ControlModifier);
    teste::DigitaNoCampo(d.edCodigo, livre);
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Vinculos().Estado(), TEstadoDados::Insercao);
    EXPECT_EQ(d.edCodigo->text(), livre);
  });
  EXPECT_EQ(Conta(C().TabelaVinculo), antes);
  EXPECT_EQ(Vinculos().QuantidadeRegistros(), antes);
  EXPECT_FALSE(Base().Log.isEmpty());
}

// Alterar, another partner through F1, Salvar: the row now names that partner, and the items of the
// partner it named before stay where they are.
TEST_P(JanelasParceiros, AlterarParaOutroParceiroMantemOsItensDoAnterior) {
  AbreLista();
  const QString anterior = Vinculos().CampoPorNome(Tipo().CampoCodigo).ComoTexto();
  const int itensAnterior = Conta(C().TabelaItens, DoParceiro(anterior));
  const QString livre = CodigoLivre();
  NoDetalhe([&](TJanelaDetalheParceiro& d) {
    teste::Tecla(Qt::Key_E, Qt::ControlModifier);
    teste::QuandoModalAparecer([&](QWidget* w) {
      auto* consulta = qobject_cast<TJanelaConsultaParceiro*>(w);
      ASSERT_NE(consulta, nullptr);
      teste::Digita(livre);  // the filter row of the code column takes the typing
      TDadosMemoria& cadastro = *Tipo().Cadastro.Dao()->cdsTabela;
      ASSERT_TRUE(cadastro.Localiza(Tipo().CampoCodigo, livre));
      consulta->Grade()->DefineLinhaAtual(cadastro.LinhaAtual());
      QTest::keyClick(consulta->Grade(), Qt::Key_Return);
    });
    QTest::keyRelease(d.edCodigo, Qt::Key_F1);
    EXPECT_EQ(d.edCodigo->text(), livre);
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Vinculos().Editando());
  });
  EXPECT_EQ(Conta(C().TabelaVinculo, DoParceiro(anterior)), 0);
  EXPECT_EQ(Conta(C().TabelaVinculo, DoParceiro(livre)), 1);
  EXPECT_EQ(Conta(C().TabelaItens, DoParceiro(anterior)), itensAnterior);
}

INSTANTIATE_TEST_SUITE_P(Tipos, JanelasParceiros, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.Nome); });

// The current partner's own list out of the partner list, by keys: Ctrl+Shift+E, a file name typed
// into the dialog, the message answered; the file holds that partner's items.
TEST_P(JanelasParceiros, ExportaAListaDoParceiroCorrente) {
  teste::TDiretorioTemporario pasta;
  TComandosListaPrecos::PastaDosArquivos() = pasta.Caminho();
  TJanelaListaParceiros& lista = AbreLista();
  const QString parceiro = Vinculos().CampoPorNome(Tipo().CampoCodigo).ComoTexto();
  QString mensagem;
  teste::QuandoModalAparecer([&mensagem](QWidget* dialogo) {
    ASSERT_TRUE(
        QTest::qWaitFor([dialogo] { return dialogo->isAncestorOf(QApplication::focusWidget()); }, 5000));
    teste::QuandoModalAparecer([&mensagem](QWidget* aviso) {
      for (const QLabel* rotulo : aviso->findChildren<QLabel*>()) mensagem += rotulo->text();
      teste::Tecla(Qt::Key_Return);
    });
    teste::Digita("lista.csv");
    teste::Tecla(Qt::Key_Return);
  });
  lista.activateWindow();
  teste::Tecla(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  const int itens = Conta(C().TabelaItens, DoParceiro(parceiro));
  EXPECT_TRUE(mensagem.contains(QStringLiteral("(%1 itens)").arg(itens))) << mensagem.toStdString();
  QFile arquivo(pasta.Arquivo("lista.csv"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(arquivo.readAll()).count("\r\n"), itens + 1);
}
