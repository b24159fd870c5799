/*
 * Tests TCopiaTabela copying one price table into a new code, reading stored rows through a second
 * connection and checking the fixture's loaded TBPRCAB list. A successful copy must leave the
 * source untouched and add the new header to the list without moving its current row. It must also
 * release the items controller. A refused header or a refused item must leave no new header or
 * items behind and log a message naming the key that failed.
 */
#include <gtest/gtest.h>

#include "uBasePrecos.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uCopiaTabela.h"
#include "uDadosMemoria.h"

namespace {

class CopiaTabela : public BasePrecos {
 protected:
  // The header list held by the TBPRCAB controller's data object; the tests compare its row count
  // and current row before and after a copy.
  TDadosMemoria& Lista() { return *ControllerTBPRCAB->daoTBPRCAB->cdsTabela; }
  QString Atual() { return Lista().CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade).ComoTexto(); }
  // Joins the header's fields with '|', so an empty field shows as nothing between bars; the
  // failing-item test expects an empty string when the header row is absent.
  QString Cabecalho(const QString& codigo) {
    return Base().Alheia()->Valor(
        QStringLiteral("SELECT printf('%s|%s|%s|%s|%s|%s|%s|%s', \"Descricao da Tabela\", "
                       "\"Ativa\", \"Codigo_Cliente\", \"Codigo_Representante\", \"Usa_TLMK\", "
                       "\"Campo_Vr_Referencia\", \"Coluna_Indice\", \"Flag\") FROM TBPRCAB "
                       "WHERE \"Codigo da Tabela\"='%1'")
            .arg(codigo));
  }
};

}  // namespace

TEST_F(CopiaTabela, CopiaCabecalhoEItensETabelaNovaAtiva) {
  const QString origem = Conteudo("90000");
  const int linhas = Lista().QuantidadeRegistros();
  TCopiaTabela copia("90000", "90001", "COPIA");
  ASSERT_TRUE(copia.Executa());
  EXPECT_EQ(copia.Copiados(), 6);
  EXPECT_EQ(Conteudo("90001"), origem);
  EXPECT_EQ(Conteudo("90000"), origem);
  EXPECT_EQ(Cabecalho("90001"), "COPIA|S|0007||S||3|");
  EXPECT_EQ(Lista().QuantidadeRegistros(), linhas + 1);
  EXPECT_EQ(Atual(), "90000");
  EXPECT_GE(Lista().ProcuraLinha(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, {QStringLiteral("90001")}), 0);
  EXPECT_EQ(ControllerTBPRITE, nullptr);
  EXPECT_TRUE(Base().Mensagens.isEmpty());
}

// Someone created the same code after the list was loaded: the header insert fails at once (a key
// another row has is refused again after any wait), no item is written, the list does not show a
// table that does not exist.
TEST_F(CopiaTabela, CabecalhoRecusadoParaSemGravarItens) {
  Base().Alheia()->Executa(
      "INSERT INTO TBPRCAB (\"Codigo da Tabela\", \"Descricao da Tabela\") VALUES ('90002', 'OUTRA')");
  const int linhas = Lista().QuantidadeRegistros();
  EXPECT_FALSE(TCopiaTabela("90000", "90002", "COPIA").Executa());
  EXPECT_EQ(ItensDaTabela("90002"), 0);
  EXPECT_EQ(Cabecalho("90002"), "OUTRA|||||||");
  EXPECT_EQ(Lista().QuantidadeRegistros(), linhas);
  EXPECT_EQ(Atual(), "90000");
  EXPECT_TRUE(Base().Pausas.isEmpty());
  EXPECT_TRUE(Base().Mensagens.last().contains("90002")) << Base().Mensagens.last().toStdString();
}

TEST_F(CopiaTabela, FalhaNumItemDesfazCabecalhoEItens) {
  // The trigger aborts only the insert of item T000000005; the header and any item written before
  // it in the same copy must be gone afterwards.
  Base().Alheia()->Executa(
      "CREATE TRIGGER recusa BEFORE INSERT ON TBPRITE WHEN new.\"Codigo do Item\"='T000000005' "
      "BEGIN SELECT RAISE(ABORT, 'item bloqueado'); END");
  const int linhas = Lista().QuantidadeRegistros();
  EXPECT_FALSE(TCopiaTabela("90000", "90003", "COPIA").Executa());
  EXPECT_EQ(ItensDaTabela("90003"), 0);
  EXPECT_EQ(Cabecalho("90003"), "");
  EXPECT_EQ(Lista().QuantidadeRegistros(), linhas);
  EXPECT_EQ(Lista().ProcuraLinha(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, {QStringLiteral("90003")}), -1);
  EXPECT_EQ(Atual(), "90000");
  EXPECT_TRUE(Base().Mensagens.last().contains("T000000005")) << Base().Mensagens.last().toStdString();
}
