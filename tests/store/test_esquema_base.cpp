#include <gtest/gtest.h>

#include "uAmbienteTeste.h"
#include "uBaseDados.h"
#include "uCriaBase.h"
#include "uEsquemaBase.h"

namespace {

// Expected shape of one table: full name, module, column count, first and last column names, and
// the key columns in key order; an empty Chave means the schema declares no key for that table.
struct TFormaTabela {
  const char* Nome;
  const char* Modulo;
  int Colunas;
  const char* Primeira;
  const char* Ultima;
  QStringList Chave;
};

// The record layouts of the 21 tables: column count, first and last column, and the row identity.
const TFormaTabela Formas[] = {
    {"CAD_CFO", "CADASTRO", 3, "Codigo Fiscal de Operacao", "Estrutura_CFOP", {"Codigo Fiscal de Operacao"}},
    {"CAD_DESTINAT", "CADASTRO", 68, "Codigo", "Descricao FP Cliente", {"Codigo"}},
    {"CAD_EMPRESAS", "CADASTRO", 19, "Codigo da Empresa", "Tributacao_Regime", {"Codigo da Empresa"}},
    {"CAD_P_DEST", "CADASTRO", 11, "Utiliza_CGC_Cliente", "Script_Impressao", {}},
    {"CAD_REPRESEN",
     "CADASTRO",
     33,
     "Codigo do Representante",
     "Descricao_Cobrador",
     {"Codigo do Representante"}},
    {"CAD_SYSTABLE", "CADASTRO", 2, "Codigo do Cliente", "Codigo_Cliente_Confeccao", {}},
    {"EST_CORES", "ESTOQUE", 3, "Codigo da Cor_Tecido", "Sigla Cor_Tecido", {"Codigo da Cor_Tecido"}},
    {"EST_FAMILIA", "ESTOQUE", 3, "Codigo da Familia", "Conta Contabil", {"Codigo da Familia"}},
    {"EST_GRUPOS", "ESTOQUE", 3, "Codigo do Grupo", "Conta Contabil", {"Codigo do Grupo"}},
    {"EST_ITENS", "ESTOQUE", 83, "Codigo do Item", "Producao Esgotada", {"Codigo do Item"}},
    {"EST_MARCAS", "ESTOQUE", 5, "Codigo da Marca", "Codigo_Fornecedor_Marca", {"Codigo da Marca"}},
    {"EST_TPITEM", "ESTOQUE", 4, "Tipo do Item", "Controla Estoque", {"Tipo do Item"}},
    {"VEN_CONDPGTO",
     "VENDAS",
     13,
     "Condicao de Pagamento",
     "GerDup_InstrucaoDescto",
     {"Condicao de Pagamento"}},
    {"VEN_TBINDPR", "VENDAS", 7, "Codigo da Marca", "Porc5", {"Codigo da Marca", "Codigo da Familia"}},
    {"VEN_TBPRCAB", "VENDAS", 9, "Codigo da Tabela", "Coluna_Indice", {"Codigo da Tabela"}},
    {"VEN_TBPRCIT",
     "VENDAS",
     10,
     "Codigo da Tabela",
     "Em Promocao",
     {"Codigo da Tabela", "Codigo", "Codigo do Item"}},
    {"VEN_TBPRCLI", "VENDAS", 3, "Codigo da Tabela", "Razao Social", {"Codigo da Tabela", "Codigo"}},
    {"VEN_TBPRCPG", "VENDAS", 5, "Codigo da Tabela", "Taxa Financeira", {"Codigo da Tabela", "Sequencia"}},
    {"VEN_TBPRITE", "VENDAS", 10, "Codigo da Tabela", "Valor_Base", {"Codigo da Tabela", "Codigo do Item"}},
    {"VEN_TBPRREP",
     "VENDAS",
     3,
     "Codigo da Tabela",
     "Razao Social Represent",
     {"Codigo da Tabela", "Codigo do Representante"}},
    {"VEN_TBPRRIT",
     "VENDAS",
     10,
     "Codigo da Tabela",
     "Em Promocao",
     {"Codigo da Tabela", "Codigo do Representante", "Codigo do Item"}},
};

TEST(EsquemaBase, TemAs21TabelasComSuasFormas) {
  // Only the count is compared here; the loop below finds each name, so a renamed table fails at
  // its lookup.
  ASSERT_EQ(TEsquemaBase::Tabelas().size(), std::size(Formas));
  // Compared as an ordered list, so the order CADASTRO, ESTOQUE, VENDAS matters, not only the set.
  EXPECT_EQ(TEsquemaBase::Modulos(), QStringList({"CADASTRO", "ESTOQUE", "VENDAS"}));
  for (const TFormaTabela& forma : Formas) {
    SCOPED_TRACE(forma.Nome);
    // An ASSERT failing inside this loop returns from the whole test, so checking stops at the
    // first table not found.
    const TTabelaBase* tabela = TEsquemaBase::Tabela(QLatin1String(forma.Nome));
    ASSERT_NE(tabela, nullptr);
    EXPECT_STREQ(tabela->Modulo, forma.Modulo);
    // Asserted before front() and back() are read, so those are only reached with the expected
    // count, at least 2 for every entry.
    ASSERT_EQ(int(tabela->Colunas.size()), forma.Colunas);
    EXPECT_STREQ(tabela->Colunas.front().Nome, forma.Primeira);
    EXPECT_STREQ(tabela->Colunas.back().Nome, forma.Ultima);
    QStringList chave;
    // Chave holds C strings; turning it into a QStringList lets one EXPECT_EQ check both the names
    // and their order.
    for (const char* coluna : tabela->Chave) chave << QLatin1String(coluna);
    EXPECT_EQ(chave, forma.Chave);
  }
  // A name with a real module prefix but an unknown table gives nullptr, not a close match.
  EXPECT_EQ(TEsquemaBase::Tabela(QStringLiteral("VEN_TBPRXXX")), nullptr);
}

// TipoDeclarado turns a column into its SQL type text: text columns give VARCHAR with their size,
// and the others give INTEGER, SMALLINT, NUMERIC(15,4) or DATE. The cases cover every form.
TEST(EsquemaBase, TiposDeclaradosETamanhos) {
  struct TCaso {
    const char* Tabela;
    const char* Coluna;
    const char* Tipo;
  };
  const TCaso casos[] = {
      {"VEN_TBPRCAB", "Codigo da Tabela", "VARCHAR(5)"},
      {"VEN_TBPRCAB", "Descricao da Tabela", "VARCHAR(70)"},
      {"VEN_TBPRCAB", "Ativa", "VARCHAR(1)"},
      {"EST_ITENS", "Codigo do Item", "VARCHAR(10)"},
      {"EST_ITENS", "Codigo Fornecedor", "VARCHAR(20)"},
      {"EST_ITENS", "Descricao Complementar", "VARCHAR(120)"},
      {"EST_ITENS", "Referencia", "VARCHAR(20)"},
      {"EST_ITENS", "Inativo", "VARCHAR(1)"},
      {"EST_ITENS", "Descricao do Item", "VARCHAR(60)"},
      {"EST_ITENS", "Unidade Fiscal", "VARCHAR(3)"},
      {"EST_ITENS", "Data_Inativo", "DATE"},
      {"EST_MARCAS", "Codigo da Marca", "VARCHAR(3)"},
      {"EST_MARCAS", "Descricao da Marca", "VARCHAR(20)"},
      {"EST_FAMILIA", "Descricao da Familia", "VARCHAR(20)"},
      {"EST_GRUPOS", "Codigo do Grupo", "VARCHAR(3)"},
      {"CAD_DESTINAT", "Codigo", "VARCHAR(4)"},
      {"CAD_DESTINAT", "Razao Social", "VARCHAR(70)"},
      {"CAD_DESTINAT", "Km Frete", "INTEGER"},
      {"CAD_REPRESEN", "Codigo do Representante", "VARCHAR(4)"},
      {"CAD_REPRESEN", "Comissao do Representante", "NUMERIC(15,4)"},
      {"VEN_CONDPGTO", "Condicao de Pagamento", "VARCHAR(2)"},
      {"VEN_CONDPGTO", "Numero de Parcelas", "SMALLINT"},
      {"VEN_TBPRCPG", "Sequencia", "SMALLINT"},
      {"VEN_TBPRITE", "Preco Unitario", "NUMERIC(15,4)"},
      {"VEN_TBPRITE", "Data Ultimo Reajuste", "DATE"},
      {"VEN_TBINDPR", "Porc3", "NUMERIC(15,4)"},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(std::string(caso.Tabela) + "." + caso.Coluna);
    const TTabelaBase* tabela = TEsquemaBase::Tabela(QLatin1String(caso.Tabela));
    ASSERT_NE(tabela, nullptr);
    // Looks the column up by its exact name, spaces included, for example "Codigo da Tabela".
    const TColunaBase* coluna = tabela->Coluna(QLatin1String(caso.Coluna));
    ASSERT_NE(coluna, nullptr);
    EXPECT_EQ(TEsquemaBase::TipoDeclarado(*coluna), QLatin1String(caso.Tipo));
  }
}

// The created stores carry every column in record order with its declared type and the keys.
TEST(EsquemaBase, BaseVaziaTemTabelasColunasTiposEChaves) {
  teste::TDiretorioTemporario dir;
  const TResumoBase resumo = CriaBase(dir.Caminho(), {});
  ASSERT_EQ(resumo.Arquivos.size(), 4);  // the suite's three modules and the program's own journal
  auto base = ConsultaDaArvore(dir.Caminho());
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas()) {
    SCOPED_TRACE(tabela.NomeCompleto().toStdString());
    const QString esquema = QStringLiteral("N_%1.").arg(QLatin1String(tabela.Modulo));
    const QString prefixo = QLatin1String(tabela.Modulo) == QLatin1String("VENDAS") ? QString() : esquema;
    sqlite3_stmt* consulta = nullptr;
    const QString info =
        QStringLiteral("PRAGMA %1table_info(\"%2\")").arg(prefixo, QLatin1String(tabela.NomeBase));
    ASSERT_EQ(sqlite3_prepare_v2(base->Banco(), info.toUtf8().constData(), -1, &consulta, nullptr),
              SQLITE_OK);
    size_t n = 0;
    QStringList chave;
    // Each table_info row is one column in declaration order: field 1 is its name, field 2 its
    // declared type, and field 5 its 1-based place in the primary key, or 0.
    while (sqlite3_step(consulta) == SQLITE_ROW) {
      // Checked before Colunas[n] is indexed, so a store with extra columns fails here instead of
      // reading past the vector.
      ASSERT_LT(n, tabela.Colunas.size());
      EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(consulta, 1)), tabela.Colunas[n].Nome);
      EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(consulta, 2))),
                TEsquemaBase::TipoDeclarado(tabela.Colunas[n]));
      const int posicaoChave = sqlite3_column_int(consulta, 5);
      if (posicaoChave > 0) {
        // Rows arrive in column order, not key order, so the list grows to the reported place and
        // the name goes into that slot. A slot left empty would make the comparison below fail.
        if (chave.size() < posicaoChave) chave.resize(posicaoChave);
        chave[posicaoChave - 1] = QString::fromUtf8(tabela.Colunas[n].Nome);
      }
      ++n;
    }
    sqlite3_finalize(consulta);
    EXPECT_EQ(n, tabela.Colunas.size());
    QStringList esperada;
    for (const char* coluna : tabela.Chave) esperada << QLatin1String(coluna);
    EXPECT_EQ(chave, esperada);
    EXPECT_EQ(
        base->Numero(
            QStringLiteral("SELECT count(*) FROM %1\"%2\"").arg(prefixo, QLatin1String(tabela.NomeBase))),
        0);
    // The summary returned by CriaBase also reports zero rows for every table.
    EXPECT_EQ(resumo.Total(tabela.NomeCompleto()), 0);
  }
  EXPECT_EQ(base->Coluna(QStringLiteral("PRAGMA journal_mode")), QStringList{"wal"});
}

// Every declared text size is a rule of the store: a value of the full size is kept (sizes count
// characters, not bytes), one character more is refused, whatever program writes it.
TEST(EsquemaBase, BaseNovaRecusaTextoMaiorQueAColuna) {
  // Each module file is opened with plain sqlite3 rather than the program's classes, so the size
  // rule is shown to hold in the file itself, for example <dir>/Sistemas/ESTOQUE/ESTOQUE.sqlite3.
  teste::TDiretorioTemporario dir;
  CriaBase(dir.Caminho(), {});
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas()) {
    SCOPED_TRACE(tabela.NomeCompleto().toStdString());
    const QString modulo = QLatin1String(tabela.Modulo);
    sqlite3* banco = nullptr;
    ASSERT_EQ(sqlite3_open(
                  QStringLiteral("%1/Sistemas/%2/%2.sqlite3").arg(dir.Caminho(), modulo).toUtf8().constData(),
                  &banco),
              SQLITE_OK);
    auto executa = [banco](const QString& comando) {
      return sqlite3_exec(banco, comando.toUtf8().constData(), nullptr, nullptr, nullptr);
    };
    const QString nome = QStringLiteral("\"%1\"").arg(QLatin1String(tabela.NomeBase));
    QStringList colunas, valores;
    for (const TColunaBase& coluna : tabela.Colunas) {
      colunas << QStringLiteral("\"%1\"").arg(QLatin1String(coluna.Nome));
      // Text columns get Tamanho copies of 'Ç', two bytes each in UTF-8. A VARCHAR(5) column thus
      // gets 5 characters in 10 bytes, which a byte-counting limit would refuse. Every other
      // column gets the literal 1.
      valores << (coluna.Tipo == TTipoColunaBase::Texto ? u'\'' + QString(coluna.Tamanho, u'Ç') + u'\''
                                                        : QStringLiteral("1"));
    }
    ASSERT_EQ(executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(nome, colunas.join(u','), valores.join(u','))),
              SQLITE_OK)
        << sqlite3_errmsg(banco);
    for (const TColunaBase& coluna : tabela.Colunas) {
      if (coluna.Tipo != TTipoColunaBase::Texto) continue;
      SCOPED_TRACE(coluna.Nome);
      // The UPDATE has no WHERE, so it touches the single inserted row. Plain 'C' repeated Tamanho
      // + 1 times, such as 4 characters for VARCHAR(3), must give exactly SQLITE_CONSTRAINT.
      EXPECT_EQ(executa(QStringLiteral("UPDATE %1 SET \"%2\" = '%3'")
                            .arg(nome, QLatin1String(coluna.Nome), QString(coluna.Tamanho + 1, u'C'))),
                SQLITE_CONSTRAINT);
    }
    // The connection is opened and closed once per table, so a module's file is opened once for
    // each of its tables.
    sqlite3_close(banco);
  }
}

}  // namespace
