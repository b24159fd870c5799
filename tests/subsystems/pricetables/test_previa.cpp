// The preview of every whole-table run says what that run then writes, keeps nothing, and comes
// before the run in its window: Voltar (Esc) goes back with nothing written, Confirmar writes.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <ostream>

#include "uBasePrecos.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uCopiaParceiro.h"
#include "uCopiaTabela.h"
#include "uDadosMemoria.h"
#include "uDialogoPrevia.h"
#include "uEditorNumero.h"
#include "uExclusaoTabela.h"
#include "uItensComIndice.h"
#include "uItensTabela.h"
#include "uJanelas.h"
#include "uNovosItens.h"
#include "uPreviaExecucao.h"
#include "uReajusteParceiro.h"
#include "uReajusteTabela.h"
#include "uTbPrCabCopiaTabela.h"
#include "uTbPrCabReajuste.h"
#include "uTipoParceiro.h"

namespace {

using TPrecosLidos = std::map<QString, TMoeda>;  // item code -> price, as another program reads them

class Previa;

// One kind of run: the price lists it writes, what is made ready before it, the run itself as its
// window starts it, and what the window puts back in memory after a preview.
struct TCasoPrevia {
  const char* Nome;
  std::function<std::vector<TListaPrevia>()> Listas;
  std::function<bool(Previa&)> Executa;
  std::function<void(Previa&)> Prepara{};
  std::function<void(Previa&)> Desfaz{};
};

// A case is named by its name in the failures of the test.
void PrintTo(const TCasoPrevia& caso, std::ostream* saida) { *saida << caso.Nome; }

class Previa : public BasePrecos, public ::testing::WithParamInterface<TCasoPrevia> {
 protected:
  void TearDown() override {
    Itens.reset();
    LiberaController(ControllerTBPRITE);
    LiberaController(ControllerTBINDPR);
    BasePrecos::TearDown();
  }

  std::vector<TPrecosLidos> Le(const std::vector<TListaPrevia>& listas) const {
    std::vector<TPrecosLidos> lidas;
    auto vendas = Base().Alheia();
    for (const TListaPrevia& l : listas) {
      QString filtro = QStringLiteral("\"Codigo da Tabela\" = '%1'").arg(l.CodigoTabela);
      if (!l.Parceiro.isEmpty())
        filtro += QStringLiteral(" AND \"%1\" = '%2'").arg(l.ColunaParceiro, l.Parceiro);
      // every partner's rows: each named "partner / item"
      const QString item = l.Parceiro.isEmpty() && !l.ColunaParceiro.isEmpty()
                               ? QStringLiteral("\"%1\" || ' / ' || \"Codigo do Item\"").arg(l.ColunaParceiro)
                               : QStringLiteral("\"Codigo do Item\"");
      if (!l.ItensDaTabela.isEmpty())
        filtro += QStringLiteral(
                      " AND \"Codigo do Item\" IN (SELECT \"Codigo do Item\" FROM %1 WHERE "
                      "\"Codigo da Tabela\" = '%2')")
                      .arg(NomeBase(l.TabelaItens), l.ItensDaTabela);
      TPrecosLidos precos;
      for (const QString& linha : vendas->Coluna(
               QStringLiteral("SELECT %1 || '=' || coalesce(\"Preco Unitario\", 0) FROM %2 WHERE %3")
                   .arg(item, NomeBase(l.TabelaItens), filtro))) {
        const std::optional<TMoeda> preco = TMoeda::DeTexto(linha.section(u'=', 1));
        EXPECT_TRUE(preco.has_value()) << linha.toStdString();
        precos[linha.section(u'=', 0, 0)] = preco.value_or(TMoeda());
      }
      lidas.push_back(std::move(precos));
    }
    return lidas;
  }

 public:
  std::unique_ptr<TItensComIndice> Itens;  // the items-with-index window's data work
  TBaseDados& BaseDoTeste() { return Base(); }
};

// The items-with-index window's data on table "00001", loaded as the window loads it.
void AbreItensComIndice(Previa& p) {
  p.BaseDoTeste().CarregaPrincipal(TItensComIndice::TabelaMestra);
  CriaController(ControllerTBPRITE);
  TItensTabela::AdicionaCamposMemoria(*ControllerTBPRITE->daoTBPRITE);
  TItensComIndice::AdicionaCamposIndices(*CriaController(ControllerTBINDPR));
  p.Itens = std::make_unique<TItensComIndice>(*ControllerTBPRITE, *ControllerTBINDPR,
                                              *ControllerTBPRCAB->daoTBPRCAB->cdsTabela,
                                              *ControllerITENS->daoITENS->cdsTabela);
  p.Itens->CarregaIndices();
  p.Itens->CarregaItens();
  ASSERT_TRUE(p.Itens->RecalculaItens());
  p.Itens->Ordena();
}

TOpcoesReajuste Reajuste(int percentual) {
  TOpcoesReajuste opcoes;
  opcoes.Percentual = TMoeda::DeInteiro(percentual);
  opcoes.Data = TDataHora::Agora();
  return opcoes;
}

TListaPrevia ListaDo(const TTipoParceiro& tipo, const QString& parceiro) {
  return {&tipo == &TTipoParceiro::Cliente() ? ttbVEN_TBPRCIT : ttbVEN_TBPRRIT,
          QStringLiteral("00002"),
          tipo.ChaveItens.value(1),
          parceiro,
          {}};
}

// The items of one price table.
std::vector<TListaPrevia> ItensDe(const char* tabela) { return {{ttbVEN_TBPRITE, tabela, {}, {}, {}}}; }

const TCasoPrevia Casos[] = {
    {"Reajuste",
     [] { return ItensDe("90000"); },
     [](Previa&) { return TReajusteTabela("90000", Reajuste(10)).Executa(); },
     {},
     {}},
    {"ReajusteComFiltro",
     [] { return ItensDe("90000"); },
     [](Previa&) {
       TOpcoesReajuste opcoes = Reajuste(-7);
       opcoes.AjustaValorBase = false;
       opcoes.AjustaNegativos = true;
       opcoes.Filtros.Familia = "F1";
       opcoes.ItensEstoque = ControllerITENS->daoITENS->cdsTabela.get();
       return TReajusteTabela("90000", opcoes).Executa();
     },
     {},
     {}},
    {"CopiaTabela",
     [] { return ItensDe("90009"); },
     [](Previa&) { return TCopiaTabela("90000", "90009", "COPIA").Executa(); },
     {},
     [](Previa&) {
       // the header the copy appended to the main list goes, the list on its row again
       TDadosMemoria& lista = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
       const TMarcador atual = lista.Marcador();
       if (lista.Localiza(Col::TBPRCAB::Codigo_da_Tabela.Campo(), QStringLiteral("90009"))) lista.Exclui();
       lista.VaiParaMarcador(atual);
     }},
    {"NovosItens",
     [] { return ItensDe("90000"); },
     [](Previa&) { return TNovosItens::Executa("90000") > 0; },
     {},
     {}},
    {"ExclusaoTabela",
     [] { return TExclusaoTabela::ListasDaPrevia("00002"); },
     [](Previa&) {
       TExclusaoTabela::Executa("00002");
       return true;
     },
     {},
     {}},
    {"AplicarTodos",
     [] {
       std::vector<TListaPrevia> listas;
       for (int n = 1; n <= 5; ++n)
         listas.push_back(
             {ttbVEN_TBPRITE, TItensComIndice::TabelaDoIndice(n), {}, {}, TItensComIndice::TabelaMestra});
       return listas;
     },
     [](Previa& p) { return p.Itens->AplicarTodos(); }, AbreItensComIndice,
     [](Previa& p) { p.Itens->DesfazEmMemoria(); }},
    {"CopiaClienteSobrescrevendo",
     [] { return std::vector{ListaDo(TTipoParceiro::Cliente(), "0003")}; },
     [](Previa&) { return TCopiaParceiro(TTipoParceiro::Cliente(), "00002", "0003", true).Executa(); },
     {},
     {}},
    {"ReajusteCliente",
     [] { return std::vector{ListaDo(TTipoParceiro::Cliente(), "0007")}; },
     [](Previa&) {
       return TReajusteParceiro(TTipoParceiro::Cliente(), "00002", "0007", TMoeda::DeInteiro(12),
                                TDataHora::Agora())
           .Executa();
     },
     {},
     {}},
    {"CopiaRepresentanteMantendo",
     [] { return std::vector{ListaDo(TTipoParceiro::Representante(), "0004")}; },
     [](Previa&) { return TCopiaParceiro(TTipoParceiro::Representante(), "00002", "0004", false).Executa(); },
     [](Previa& p) {
       // the list lacks some of the table's items: keeping the others, the copy adds those
       p.BaseDoTeste().Executa(
           "DELETE FROM TBPRRIT WHERE \"Codigo do Representante\" = '0004' AND \"Codigo do Item\" IN (SELECT "
           "\"Codigo do Item\" FROM TBPRITE WHERE \"Codigo da Tabela\" = '00002' ORDER BY 1 LIMIT 7)");
     },
     {}},
    {"ReajusteRepresentante",
     [] { return std::vector{ListaDo(TTipoParceiro::Representante(), "0004")}; },
     [](Previa&) {
       return TReajusteParceiro(TTipoParceiro::Representante(), "00002", "0004", TMoeda::DeInteiro(-3),
                                TDataHora::Agora())
           .Executa();
     },
     {},
     {}},
};

}  // namespace

// What the preview counts and sums is what the run then writes on the same data, and the preview
// leaves the store and the message log as they were.
TEST_P(Previa, ContaOQueAExecucaoGravaENaoDeixaNada) {
  const TCasoPrevia& caso = GetParam();
  if (caso.Prepara) caso.Prepara(*this);
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<TListaPrevia> listas = caso.Listas();
  const std::vector<TPrecosLidos> antes = Le(listas);
  const QStringList log = Base().Log;

  const TResumoPrevia resumo = TPreviaExecucao(listas).Calcula([&] { return caso.Executa(*this); });
  if (caso.Desfaz) caso.Desfaz(*this);
  EXPECT_EQ(Le(listas), antes);
  EXPECT_EQ(Base().Log, log);
  EXPECT_TRUE(resumo.MudaAlgo());

  ASSERT_TRUE(caso.Executa(*this));
  const std::vector<TPrecosLidos> depois = Le(listas);
  int alteradas = 0, incluidas = 0, excluidas = 0, inalteradas = 0;
  TMoeda somaAntes, somaDepois;
  std::map<std::pair<QString, QString>, TMoeda> gravados;  // (table, item) -> price written
  for (std::size_t n = 0; n < listas.size(); ++n) {
    for (const auto& [item, preco] : antes[n]) {
      somaAntes += preco;
      const auto d = depois[n].find(item);
      if (d == depois[n].end())
        ++excluidas;
      else
        ++(d->second == preco ? inalteradas : alteradas);
    }
    for (const auto& [item, preco] : depois[n]) {
      somaDepois += preco;
      if (!antes[n].count(item)) ++incluidas;
      gravados[{listas[n].CodigoTabela, item}] = preco;
    }
  }
  EXPECT_EQ(resumo.Alteradas, alteradas);
  EXPECT_EQ(resumo.Incluidas, incluidas);
  EXPECT_EQ(resumo.Excluidas, excluidas);
  EXPECT_EQ(resumo.Inalteradas, inalteradas);
  EXPECT_EQ(resumo.SomaAntes, somaAntes);
  EXPECT_EQ(resumo.SomaDepois, somaDepois);
  EXPECT_EQ(resumo.Listas, static_cast<int>(listas.size()));
  for (const auto* destaques : {&resumo.Primeiras, &resumo.MaioresAltas, &resumo.MaioresBaixas})
    for (const TLinhaPrevia& linha : *destaques) {
      const auto gravado = gravados.find({linha.Lista, linha.Item});
      EXPECT_EQ(linha.Depois, gravado == gravados.end() ? std::nullopt : std::optional(gravado->second))
          << linha.Lista.toStdString() << "/" << linha.Item.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(CadaExecucao, Previa, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<TCasoPrevia>& info) { return info.param.Nome; });

namespace {

// An operation dialog of the main list's table: the keys that fill it from its first field, the
// fields whose texts must survive a Voltar, and a line the preview's totals show.
struct TCasoJanela {
  const char* Nome;
  std::function<std::unique_ptr<TJanelaBase>()> Cria;
  std::function<void()> Digita;
  std::function<QList<QLineEdit*>(TJanelaBase&)> Campos;
  const char* Total;
};

const TCasoJanela CasosJanela[] = {
    {"Reajuste", [] { return std::make_unique<TfrmTbPrCabReajuste>(); },
     [] {
       teste::Digita("10");
       teste::Tecla(Qt::Key_Tab);  // left, the field shows the number in its pattern
     },
     [](TJanelaBase& j) { return QList<QLineEdit*>{static_cast<TfrmTbPrCabReajuste&>(j).edtPercentual}; },
     "Preços alterados: 4"},
    {"CopiaTabela", [] { return std::make_unique<TfrmTbPrCabCopiaTabela>(); },
     [] {
       teste::Digita("90009");
       teste::Tecla(Qt::Key_Tab);
       teste::Digita("copia nova");
     },
     [](TJanelaBase& j) {
       auto& d = static_cast<TfrmTbPrCabCopiaTabela&>(j);
       return QList<QLineEdit*>{d.edtTabela, d.edtDescricao};
     },
     "Itens incluídos: 6"},
};

using PreviaNaJanela = BasePrecos;

}  // namespace

// Esc on the preview goes back to the dialog with its typed fields and focus as they were and
// nothing written, not even a line in the log; Alt+C then runs it for real.
TEST_F(PreviaNaJanela, VoltarNaoGravaEGuardaOQueFoiDigitadoConfirmarGrava) {
  const auto estado = [this] {
    return Conteudo("90000") + "#" + Conteudo("90009") + "#" +
           QString::number(ControllerTBPRCAB->daoTBPRCAB->cdsTabela->QuantidadeRegistros());
  };
  for (const TCasoJanela& caso : CasosJanela) {
    SCOPED_TRACE(caso.Nome);
    RestauraItens();
    const QString inicial = estado();
    teste::QuandoModalAparecer([&](QWidget* janela) {
      auto* d = qobject_cast<TJanelaBaseOperacao*>(janela);
      ASSERT_NE(d, nullptr);
      ASSERT_TRUE(QTest::qWaitFor([d] { return d->Ativada() && !d->EmEspera(); }, 10000));
      caso.Digita();
      QStringList digitado;
      for (QLineEdit* campo : caso.Campos(*d)) digitado << campo->text();
      QWidget* foco = teste::Focado();
      const QStringList log = Base().Log;
      QStringList totais;
      bool confirmarFocado = false;
      teste::RespondeComTecla(Qt::Key_Escape, Qt::NoModifier, [&](QWidget* modal) {
        auto* previa = qobject_cast<TDialogoPrevia*>(modal);
        ASSERT_NE(previa, nullptr);
        totais = previa->Totais();
        confirmarFocado = teste::Focado() == previa->BotaoConfirmar();
      });
      teste::Tecla(Qt::Key_O, Qt::AltModifier);
      // a mnemonic presses its button a moment later: until the preview has come and gone
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            return !totais.isEmpty() && QApplication::activeModalWidget() == d && d->BotaoOk()->isEnabled();
          },
          10000));
      EXPECT_TRUE(totais.contains(QString::fromUtf8(caso.Total))) << totais.join('\n').toStdString();
      EXPECT_TRUE(confirmarFocado);
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(estado(), inicial);
      EXPECT_EQ(Base().Log, log);
      QStringList mostrado;
      for (QLineEdit* campo : caso.Campos(*d)) mostrado << campo->text();
      EXPECT_EQ(mostrado, digitado);
      EXPECT_EQ(d->focusWidget(), foco);
      EXPECT_TRUE(d->BotaoOk()->isEnabled());

      teste::RespondeComTecla(Qt::Key_C, Qt::AltModifier);
      teste::Tecla(Qt::Key_O, Qt::AltModifier);
      EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, 10000));
    });
    EXPECT_TRUE(AbreModalCriada<TJanelaBase>(caso.Cria).Ok());
    EXPECT_NE(estado(), inicial);
  }
}
