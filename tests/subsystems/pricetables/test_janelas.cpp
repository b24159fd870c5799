// The main window and the price table detail, driven offscreen on the demo company's store.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "uBasePrecos.h"
#include "uClassesUtil.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uDM_Style.h"
#include "uDialogoPrevia.h"
#include "uFormatoNumero.h"
#include "uGrade.h"
#include "uLog.h"
#include "uMarcasCampos.h"
#include "uRotinasDados.h"
#include "uTbPrCabDetalhe.h"
#include "uTbPrCabList.h"

namespace {

// Answers the next question dialog with the button of that name ("Sim", "Nao"), keeping its text;
// `depois` then waits for what comes after the answer (the run's preview).
void Responde(const char* botao, QString* pergunta = nullptr, std::function<void()> depois = {}) {
  // The previous question's dialog must be gone first, or it would get this answer.
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 2000))
      << "a question dialog is still open";
  // The label is read before the click, so the question's text is kept even if the click closes
  // the dialog; when no button has that name, no click is made.
  teste::QuandoModalAparecer([botao, pergunta, depois](QWidget* modal) {
    if (pergunta)
      if (auto* texto = modal->findChild<QLabel*>("lbl_Texto_Mensagem")) *pergunta = texto->text();
    if (auto* b = modal->findChild<QPushButton*>(botao)) b->click();
    // `depois` runs inside the same callback, right after the answer, so the handler it registers
    // waits for the dialog that the answer brings up, not for this one.
    if (depois) depois();
  });
}

// "Sim" to the question, then the run's preview answered with Enter ("Confirmar" has the focus).
void SimEConfirma() {
  // Registering Enter from inside the question's callback ties it to the preview that follows the
  // "Sim", not to the question itself.
  Responde("Sim", nullptr, [] { teste::RespondeComTecla(Qt::Key_Return); });
}

}  // namespace

// Each test opens the price table list with Abre once SetUp has installed the style object;
// helpers read the list's dataset, the log and its commands.
class JanelaPrincipal : public BaseTabelas {
 protected:
  void SetUp() override {
    BaseTabelas::SetUp();
    // DM_Style is a global pointer, aimed here at the fixture's own TDM_Style so that the windows
    // built by the tests find their styles; TearDown clears it again.
    DM_Style = &FEstilos;
  }
  void TearDown() override {
    // The window goes first, while the styles and the base fixture are still in place.
    FJanela.reset();
    DM_Style = nullptr;
    BaseTabelas::TearDown();
  }
  void Abre() {
    FJanela = std::make_unique<TfrmTbPrCabList>();
    FJanela->show();
    // Up to 20 s for the window to be activated and no longer busy, i.e. loaded; tests read
    // Tabelas() right after Abre and rely on this wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FJanela->Ativada() && !FJanela->EmEspera(); }, 20000));
  }
  // The in-memory rows of TBPRCAB that the list shows, reached through its controller.
  TDadosMemoria& Tabelas() { return *ControllerTBPRCAB->daoTBPRCAB->cdsTabela; }
  // An empty list once the log object is gone, as after the window closes.
  QStringList LinhasLog() { return LogMensagens ? LogMensagens->LtLog() : QStringList(); }
  // The commands that act on the current row: the empty-list test expects each of them disabled.
  QList<QAction*> DeLinha() {
    auto& j = *FJanela;
    return {j.actExcluir,  j.actItens,          j.actCopiar,   j.actReajuste,
            j.actClientes, j.actRepresentantes, j.actCondPgto, j.actNovosItens};
  }
  // The commands expected to stay enabled with or without rows.
  QList<QAction*> SempreDisponiveis() {
    auto& j = *FJanela;
    return {j.actDetalhe,    j.actAtualizar,      j.actFechar,
            j.actReajusteII, j.actItensComIndice, j.actIndicePreco};
  }
  // The window is activated first and the key sent only once it is really active, or the shortcut
  // would not fire.
  void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // Shortcuts reach the active window only, as on a desktop.
    FJanela->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(FJanela.get()));
    QTest::keyClick(FJanela.get(), tecla, mod);
  }

  TDM_Style FEstilos;
  std::unique_ptr<TfrmTbPrCabList> FJanela;
};

TEST_F(JanelaPrincipal, CarregaOsQuatroCadastrosELigaOsComandosDeLinha) {
  Abre();
  EXPECT_EQ(FJanela->windowTitle(), "Tabelas de Preço");
  // The demo store holds five price tables; items, brands and families must each have been loaded
  // too.
  EXPECT_EQ(Tabelas().QuantidadeRegistros(), 5);
  EXPECT_GT(ControllerITENS->daoITENS->cdsTabela->QuantidadeRegistros(), 0);
  EXPECT_GT(ControllerMARCAS->daoMARCAS->cdsTabela->QuantidadeRegistros(), 0);
  EXPECT_GT(ControllerFAMILIA->daoFAMILIA->cdsTabela->QuantidadeRegistros(), 0);
  for (QAction* a : DeLinha() + SempreDisponiveis()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  EXPECT_EQ(FJanela->TextoPainel(1), "Diretorio de trabalho: X:\\");
  EXPECT_TRUE(FJanela->TextoPainel(0).startsWith("Versão: "));
  EXPECT_NE(LogMensagens, nullptr);
}

TEST_F(JanelaPrincipal, ListaVaziaDeixaSoOsComandosSemLinha) {
  // TBPRCAB in the VENDAS database is emptied before opening, so the list opens with no rows at
  // all.
  Base().Executa("DELETE FROM TBPRCAB", "VENDAS");
  Abre();
  for (QAction* a : DeLinha()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  for (QAction* a : SempreDisponiveis()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  // With no row the delete command is disabled, so Ctrl+Delete must not bring up a question.
  Tecla(Qt::Key_Delete, Qt::ControlModifier);  // no question, nothing happens
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(JanelaPrincipal, AtualizarReleAsTabelas) {
  Abre();
  // The row is inserted behind the window's back; F5 rereads the tables, taking the count from 5
  // to 6.
  Base().Executa("INSERT INTO TBPRCAB (\"Codigo da Tabela\",\"Descricao da Tabela\") VALUES ('00077','NOVA')",
                 "VENDAS");
  Tecla(Qt::Key_F5);
  EXPECT_EQ(Tabelas().QuantidadeRegistros(), 6);
  EXPECT_EQ(FJanela->TextoPainel(1), FJanela->DirTrab);
}

TEST_F(JanelaPrincipal, ExcluirPerguntaEApagaDasSeteTabelas) {
  Abre();
  // Makes 00002 the current row, the one Ctrl+Delete works on.
  ASSERT_TRUE(Tabelas().Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, "00002"));
  const QString descricao = Tabelas().CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).ComoTexto();
  const int itensAntes = LinhasDaTabela("TBPRITE", "00002");
  ASSERT_GT(itensAntes, 0);

  QString pergunta;
  // First pass: "Nao" keeps the question's text and must delete nothing.
  Responde("Nao", &pergunta);
  Tecla(Qt::Key_Delete, Qt::ControlModifier);
  // The question is followed by the row's code, a space and its description.
  EXPECT_EQ(pergunta, "Confirma excluir o registro ?\n00002 " + descricao);
  EXPECT_EQ(LinhasDaTabela("TBPRCAB", "00002"), 1);
  EXPECT_EQ(Tabelas().QuantidadeRegistros(), 5);

  // Second pass: "Sim", then Enter on the preview; afterwards every one of the seven tables has no
  // rows for 00002.
  SimEConfirma();
  Tecla(Qt::Key_Delete, Qt::ControlModifier);
  for (const char* t : {"TBPRITE", "TBPRCLI", "TBPRCIT", "TBPRREP", "TBPRRIT", "TBPRCPG", "TBPRCAB"})
    EXPECT_EQ(LinhasDaTabela(t, "00002"), 0) << t;
  EXPECT_EQ(Tabelas().QuantidadeRegistros(), 4);
  EXPECT_FALSE(Tabelas().Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, "00002"));
  // With four rows left the delete command stays enabled, and panel 0 is left empty.
  EXPECT_EQ(FJanela->TextoPainel(0), "");
  EXPECT_EQ(FJanela->TextoPainel(1), FJanela->DirTrab);
  EXPECT_TRUE(FJanela->actExcluir->isEnabled());
}

// Voltar on the preview of a delete keeps the table whole, its row current, and says nothing done.
TEST_F(JanelaPrincipal, ExcluirVoltandoDaPreviaNaoApagaNada) {
  Abre();
  ASSERT_TRUE(Tabelas().Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, "00002"));
  const int itens = LinhasDaTabela("TBPRITE", "00002");
  // the clients' and representatives' lists go with the table: the preview counts their rows too
  const int excluidos = itens + LinhasDaTabela("TBPRCIT", "00002") + LinhasDaTabela("TBPRRIT", "00002");
  ASSERT_GT(excluidos, itens);
  const QStringList log = LinhasLog();
  QStringList totais;
  // "Sim" to the question, then Alt+V on the preview; the preview's totals are read before the key
  // goes to it.
  Responde("Sim", nullptr, [&totais] {
    teste::RespondeComTecla(Qt::Key_V, Qt::AltModifier, [&totais](QWidget* modal) {
      if (auto* previa = qobject_cast<TDialogoPrevia*>(modal)) totais = previa->Totais();
    });
  });
  Tecla(Qt::Key_Delete, Qt::ControlModifier);
  // Formatted with the same ",0" pattern as a whole number, so thousands separators match what the
  // preview shows.
  EXPECT_TRUE(totais.contains(
      QStringLiteral("Itens excluídos: %1").arg(TFormatoNumero(u",0").Formata(TMoeda::DeInteiro(excluidos)))))
      << totais.join('\n').toStdString();
  EXPECT_TRUE(totais.contains(QStringLiteral("Preços alterados: 0")));
  for (const char* t : {"TBPRITE", "TBPRCLI", "TBPRCIT", "TBPRREP", "TBPRRIT", "TBPRCAB"})
    EXPECT_GT(LinhasDaTabela(t, "00002"), 0) << t;
  EXPECT_EQ(LinhasDaTabela("TBPRITE", "00002"), itens);
  EXPECT_EQ(Tabelas().QuantidadeRegistros(), 5);
  EXPECT_EQ(Tabelas().CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade).ComoTexto(), "00002");
  // Backing out of the preview writes nothing to the log.
  EXPECT_EQ(LinhasLog(), log);
  EXPECT_NE(FJanela->TextoPainel(0), "Tabela excluida...");
  EXPECT_TRUE(FJanela->actExcluir->isEnabled());
}

TEST_F(JanelaPrincipal, ExclusaoRecusadaNaoApagaNadaEVaiAoLog) {
  // The trigger aborts every delete on TBPRCAB's payment conditions table, so the table's delete
  // fails.
  Base().Executa("CREATE TRIGGER recusa BEFORE DELETE ON TBPRCPG BEGIN SELECT RAISE(ABORT, 'recusado'); END",
                 "VENDAS");
  Abre();
  ASSERT_TRUE(Tabelas().Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, "00001"));
  const int itens = LinhasDaTabela("TBPRITE", "00001");
  // Only the question gets an answer; no handler is set for a preview.
  Responde("Sim");
  Tecla(Qt::Key_Delete, Qt::ControlModifier);
  // The items and the header row of 00001 are all still there after the failure, and the list
  // keeps its five rows.
  EXPECT_EQ(LinhasDaTabela("TBPRITE", "00001"), itens);
  EXPECT_EQ(LinhasDaTabela("TBPRCAB", "00001"), 1);
  EXPECT_EQ(Tabelas().QuantidadeRegistros(), 5);
  const QStringList log = LinhasLog();
  // The failure reaches the log as an error line that names the table VEN_TBPRCPG.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& l) {
    return l.contains("Erro   : ") && l.contains("VEN_TBPRCPG");
  })) << log.join('\n').toStdString();
  // After the failure the window is not left busy, and Atualizar can still be used.
  EXPECT_FALSE(FJanela->EmEspera());
  EXPECT_TRUE(FJanela->actAtualizar->isEnabled());
}

TEST_F(JanelaPrincipal, NovosItensSoNoSimESegundaVezNada) {
  Abre();
  // All items of 00003 are removed, so F3 has every eligible item to add.
  Base().Executa("DELETE FROM TBPRITE WHERE \"Codigo da Tabela\"='00003'", "VENDAS");
  ASSERT_TRUE(Tabelas().Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, "00003"));
  QString pergunta;
  Responde("Nao", &pergunta);
  Tecla(Qt::Key_F3);
  EXPECT_EQ(pergunta, "Inclui Novos Itens ?");
  EXPECT_EQ(LinhasDaTabela("TBPRITE", "00003"), 0);

  SimEConfirma();
  Tecla(Qt::Key_F3);
  // The rows added must match the active items of ESTOQUE whose type starts with P or T, inactive
  // meaning "Inativo" = 'S'.
  const int incluidos = LinhasDaTabela("TBPRITE", "00003");
  EXPECT_EQ(incluidos,
            Base()
                .Valor("SELECT count(*) FROM ITENS WHERE substr(\"Tipo do Item\",1,1) IN ('P','T') "
                       "AND coalesce(\"Inativo\",'')<>'S'",
                       "ESTOQUE")
                .toInt());
  // Third run: every item is already in the table, so the count stays the same.
  SimEConfirma();  // the preview says that nothing changes
  Tecla(Qt::Key_F3);
  EXPECT_EQ(LinhasDaTabela("TBPRITE", "00003"), incluidos);
  EXPECT_EQ(FJanela->TextoPainel(1), "");
  // Once the command is done, panel 1 is empty and ControllerTBPRITE has been released.
  EXPECT_EQ(ControllerTBPRITE, nullptr);
}

TEST_F(JanelaPrincipal, ErroDeUmComandoVaiAoLogEmVermelho) {
  Abre();
  // The command's own window is not wanted here: only the failing handler runs.
  QObject::disconnect(FJanela->actIndicePreco, &QAction::triggered, nullptr, nullptr);
  // The exception's message must reach the log behind the "Erro   : " prefix.
  FJanela->AoExecutar(FJanela->actIndicePreco, [] { throw std::runtime_error("falhou"); });
  Tecla(Qt::Key_F11);
  EXPECT_TRUE(LinhasLog().join('\n').contains("Erro   : falhou"));
}

TEST_F(JanelaPrincipal, FecharLiberaOsControllersEOLog) {
  Abre();
  // Closing sets the four controllers and the log back to nullptr.
  FJanela->close();
  EXPECT_EQ(ControllerTBPRCAB, nullptr);
  EXPECT_EQ(ControllerITENS, nullptr);
  EXPECT_EQ(ControllerMARCAS, nullptr);
  EXPECT_EQ(ControllerFAMILIA, nullptr);
  EXPECT_EQ(LogMensagens, nullptr);
}

// --- Detail.

class Detalhe : public JanelaPrincipal {
 protected:
  void SetUp() override {
    JanelaPrincipal::SetUp();
    // The detail opens over the list window and works on its current TBPRCAB row.
    Abre();
    FDetalhe = std::make_unique<TfrmTbPrCabDetalhe>();
    FDetalhe->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDetalhe->Ativada(); }, 5000));
  }
  void TearDown() override {
    FDetalhe.reset();
    JanelaPrincipal::TearDown();
  }
  QString Marca(QWidget* controle) {
    // The message of the validation mark on a control; empty when no validation has run and
    // Valida() is null.
    return FDetalhe->Valida() ? FDetalhe->Valida()->Marcas().Mensagem(controle) : QString();
  }
  void Digita(QLineEdit* editor, const QString& texto) {
    editor->clear();
    // Clears the editor, then types key by key, so the editor handles the input as it would a
    // user's typing.
    QTest::keyClicks(editor, texto);
  }
  std::unique_ptr<TfrmTbPrCabDetalhe> FDetalhe;
};

TEST_F(Detalhe, AmbosVaziosMarcamOsDoisENadaGrava) {
  FDetalhe->Novo();
  EXPECT_TRUE(FDetalhe->chkAtiva->isChecked());
  // Saving with code and description both empty fails, marks both editors, writes nothing, and
  // keeps the dataset in insert.
  EXPECT_FALSE(FDetalhe->Salvar());
  EXPECT_EQ(Marca(FDetalhe->edtCodigo), "Informe o código da tabela");
  EXPECT_EQ(Marca(FDetalhe->edtDescricao), "Informe a descrição da tabela");
  EXPECT_EQ(Base().Valor("SELECT count(*) FROM TBPRCAB", "VENDAS").toInt(), 5);
  EXPECT_EQ(Tabelas().Estado(), TEstadoDados::Insercao);
}

TEST_F(Detalhe, CodigoExistenteEMarcado) {
  FDetalhe->Novo();
  Digita(FDetalhe->edtCodigo, "00001");
  Digita(FDetalhe->edtDescricao, "outra");
  EXPECT_FALSE(FDetalhe->Salvar());
  // Only the code is marked; the description was filled in.
  EXPECT_EQ(Marca(FDetalhe->edtCodigo), "Código já existente");
  EXPECT_EQ(Marca(FDetalhe->edtDescricao), "");
  EXPECT_EQ(
      Base().Valor("SELECT count(*) FROM TBPRCAB WHERE \"Descricao da Tabela\"='OUTRA'", "VENDAS").toInt(),
      0);
}

TEST_F(Detalhe, NovaTabelaGravadaAtivaEmMaiusculas) {
  FDetalhe->Novo();
  Digita(FDetalhe->edtCodigo, "00009");
  Digita(FDetalhe->edtDescricao, "nova tabela");
  // Index 2 of the combo is stored as Coluna_Indice 3, and a new table is stored with Ativa 'S'.
  FDetalhe->cbxColunaIndice->setCurrentIndex(2);
  ASSERT_TRUE(FDetalhe->Salvar());
  EXPECT_EQ(
      Base().Valor("SELECT \"Descricao da Tabela\"||'|'||\"Ativa\"||'|'||\"Coluna_Indice\" FROM TBPRCAB "
                   "WHERE \"Codigo da Tabela\"='00009'",
                   "VENDAS"),
      "NOVA TABELA|S|3");
  EXPECT_EQ(Tabelas().QuantidadeRegistros(), 6);
  EXPECT_EQ(Tabelas().Estado(), TEstadoDados::Navegacao);
}

TEST_F(Detalhe, AlterarBloqueiaOCodigoEAtualizaPelaChave) {
  ASSERT_TRUE(Tabelas().Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, "00004"));
  FDetalhe->activateWindow();
  FDetalhe->Alterar();
  // While editing, the code editor is disabled, so the row is updated by its unchanged key and the
  // count stays at 5.
  EXPECT_FALSE(FDetalhe->edtCodigo->isEnabled());
  Digita(FDetalhe->edtDescricao, "mudada");
  FDetalhe->chkAtiva->setChecked(false);
  ASSERT_TRUE(FDetalhe->Salvar());
  EXPECT_EQ(Base().Valor(
                "SELECT \"Descricao da Tabela\"||\"Ativa\" FROM TBPRCAB WHERE \"Codigo da Tabela\"='00004'",
                "VENDAS"),
            "MUDADAN");
  EXPECT_EQ(Base().Valor("SELECT count(*) FROM TBPRCAB", "VENDAS").toInt(), 5);
}

// Another program changes (or deletes) the row between showing it and saving it: the save keeps
// that program's row, says so, and leaves the typing in the editors with the row in edit.
TEST_F(Detalhe, SalvarNaoSobrescreveOQueOutroProgramaAlterou) {
  struct TCaso {
    const char* Nome;
    // A change made by SQL after the row was shown; an empty string means no change at all.
    const char* Alteracao;  // by the other program, after the row was shown; empty: none
    bool Gravado;
  };
  const TCaso casos[] = {
      {"nenhuma", "", true},
      {"descricao",
       "UPDATE TBPRCAB SET \"Descricao da Tabela\" = 'DE OUTRO' WHERE \"Codigo da Tabela\"='00004'", false},
      {"ativa", "UPDATE TBPRCAB SET \"Ativa\" = 'N' WHERE \"Codigo da Tabela\"='00004'", false},
      {"excluida", "DELETE FROM TBPRCAB WHERE \"Codigo da Tabela\"='00004'", false},
  };
  const QString linha =
      "SELECT coalesce(\"Descricao da Tabela\",'')||'|'||coalesce(\"Ativa\",'') FROM TBPRCAB "
      "WHERE \"Codigo da Tabela\"='00004'";
  // Description|Ativa as stored before any case runs; used for the expected values and to put the
  // row back.
  const QString original = Base().Valor(linha, "VENDAS");
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    ASSERT_TRUE(Tabelas().Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, "00004"));
    FDetalhe->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FDetalhe.get()));
    // Ctrl+E starts the edit and moves the focus to the description; End and the typing then
    // append " digitada".
    teste::Tecla(Qt::Key_E, Qt::ControlModifier);  // Alterar: the focus goes to the description
    ASSERT_EQ(teste::Focado(), FDetalhe->edtDescricao);
    teste::Tecla(Qt::Key_End);
    teste::Digita(" digitada");
    // The other program's change comes after the typing and before the save.
    if (*caso.Alteracao) Base().Executa(caso.Alteracao, "VENDAS");
    // What the store holds just before the save; in a refused case it must still hold exactly this
    // afterwards.
    const QString armazenado = Base().Valor(linha, "VENDAS");
    QString aviso;
    // Only refused cases expect a warning; its text is kept and the dialog closed with Ok.
    if (!caso.Gravado)
      teste::QuandoModalAparecer([&aviso](QWidget* modal) {
        if (auto* texto = modal->findChild<QLabel*>("lbl_Texto_Mensagem")) aviso = texto->text();
        if (auto* ok = modal->findChild<QPushButton*>("Ok")) ok->click();
      });
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    // The original description in upper case plus " DIGITADA", as it is saved and as it stays in
    // the editor.
    const QString digitado = original.section('|', 0, 0).toUpper() + " DIGITADA";
    if (caso.Gravado) {
      EXPECT_EQ(Base().Valor(linha, "VENDAS"), digitado + "|" + original.section('|', 1));
      EXPECT_EQ(Tabelas().Estado(), TEstadoDados::Navegacao);
    } else {
      EXPECT_EQ(Base().Valor(linha, "VENDAS"), armazenado);
      EXPECT_TRUE(aviso.contains("alterado ou excluído por outro usuário")) << aviso.toStdString();
      EXPECT_EQ(Tabelas().Estado(), TEstadoDados::Edicao);
      EXPECT_EQ(FDetalhe->edtDescricao->text(), digitado);
      // The "não gravada" line may go to the window's log or to the base's messages; either one
      // passes.
      EXPECT_TRUE(LinhasLog().filter("Codigo da Tabela \"00004\": não gravada").size() +
                      Base().Mensagens.filter("Codigo da Tabela \"00004\": não gravada").size() >
                  0)
          << LinhasLog().join('\n').toStdString();
      // Drops the edit, so the next case starts from browsing.
      FDetalhe->Desfazer();
    }
    // the row back as it was, for the next case (the deleted row comes last)
    Base().Executa("UPDATE TBPRCAB SET \"Descricao da Tabela\" = '" + original.section('|', 0, 0) +
                       "', \"Ativa\" = '" + original.section('|', 1) + "' WHERE \"Codigo da Tabela\"='00004'",
                   "VENDAS");
    ASSERT_TRUE(Tabelas().Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, "00004"));
    // The in-memory row gets the same values and is saved, so dataset and store agree before the
    // next case.
    EditaRegistro(Tabelas());
    Tabelas()
        .CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade)
        .DefineTexto(original.section('|', 0, 0));
    Tabelas().CampoPorNome(Col::TBPRCAB::Ativa.Propriedade).DefineTexto(original.section('|', 1));
    GravaRegistro(Tabelas());
  }
}

TEST_F(Detalhe, FecharDuranteInclusaoDescarta) {
  FDetalhe->Novo();
  Digita(FDetalhe->edtCodigo, "00008");
  Digita(FDetalhe->edtDescricao, "descartada");
  // Closing during an insert leaves no row in the dataset and none in the store.
  FDetalhe->close();
  EXPECT_EQ(Tabelas().QuantidadeRegistros(), 5);
  EXPECT_FALSE(Tabelas().Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, "00008"));
  EXPECT_EQ(Base().Valor("SELECT count(*) FROM TBPRCAB", "VENDAS").toInt(), 5);
}

TEST_F(Detalhe, EnterAvancaEscVoltaENaoFecha) {
  FDetalhe->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FDetalhe.get()));
  FDetalhe->Novo();
  ASSERT_EQ(QApplication::focusWidget(), FDetalhe->edtCodigo);
  // Enter moves the focus to the next editor, Esc back to the previous one, and neither closes the
  // window.
  QTest::keyClick(FDetalhe->edtCodigo, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), FDetalhe->edtDescricao);
  QTest::keyClick(FDetalhe->edtDescricao, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), FDetalhe->edtCodigo);
  EXPECT_TRUE(FDetalhe->isVisible());
}

// The grid has the focus; its columns fit caption and values, and the last one fills the width.
TEST_F(JanelaPrincipal, GradeComFocoEColunasInteirasAteABorda) {
  Abre();
  FJanela->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FJanela.get()));
  TGrade* grade = FJanela->Grade();
  // Once the window is active, its grid holds the focus.
  EXPECT_EQ(QApplication::focusWidget(), grade);
  const QHeaderView* cabecalho = grade->horizontalHeader();
  int ocupada = 0;
  for (const char* campo : {Col::TBPRCAB::Codigo_da_Tabela.Propriedade,
                            Col::TBPRCAB::Descricao_da_Tabela.Propriedade, Col::TBPRCAB::Ativa.Propriedade}) {
    const int c = Tabelas().CampoPorNome(campo).Indice();
    // Each column is at least as wide as its caption and as its widest value.
    EXPECT_GE(grade->columnWidth(c), grade->LarguraLegenda(c)) << campo;
    EXPECT_GE(grade->columnWidth(c), grade->LarguraValores(c)) << campo;
    ocupada += grade->columnWidth(c);
  }
  EXPECT_GE(
      grade->columnWidth(Tabelas().CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).Indice()),
      350);
  // Equality, not at least: the three columns together must also not overflow the viewport.
  EXPECT_EQ(ocupada, cabecalho->viewport()->width());
}
