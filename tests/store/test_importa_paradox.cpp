/*
 * Writes a full suite data tree of Paradox tables generated from the schema, imports it into a
 * store and checks what arrived. The ImportaParadox fixture writes three rows per table in SetUp,
 * encrypting some tables, using code page 850 for one and a memo in another. Importa runs
 * TImportaParadox::Executa with two passwords, and TVerificaParadox::Executa then compares source
 * and store. RecusaDeTabela damages one table per parameter before importing and expects only that
 * table, or its whole module, to be refused with a given message and no rows. Further tests cover
 * rounding reports, a store failure that leaves every table empty, and the command-line entry
 * points.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "uArquivoSqlite.h"
#include "uCamposParadox.h"
#include "uComandoImportarParadox.h"
#include "uEscritorParadox.h"
#include "uEsquemaBase.h"
#include "uImportaParadox.h"
#include "uTesteComBase.h"

namespace {

using TLinhas = std::vector<std::vector<TValorEscrito>>;

// How many leading columns are the key: the suite keys its tables by their first fields.
int CamposChave(const TTabelaBase& tabela) {
  // Returns the key size only when Chave matches the leading columns name by name; any mismatch,
  // or a key longer than the column list, gives 0. A table with no key also gives 0.
  for (std::size_t i = 0; i < tabela.Chave.size(); ++i)
    if (i >= tabela.Colunas.size() || qstrcmp(tabela.Colunas[i].Nome, tabela.Chave[i]) != 0) return 0;
  return static_cast<int>(tabela.Chave.size());
}

// Row `i` of a table: key texts distinct per row, accented texts, NULLs in the third row.
std::vector<TValorEscrito> Linha(const TTabelaBase& tabela, int i) {
  std::vector<TValorEscrito> linha;
  for (std::size_t c = 0; c < tabela.Colunas.size(); ++c) {
    const TColunaBase& coluna = tabela.Colunas[c];
    // The leading max(1, key size) columns are treated as key, so a keyless table still gets
    // distinct values in column 0. This goes by position, not by the result of CamposChave.
    const bool chave = static_cast<int>(c) < std::max<int>(1, static_cast<int>(tabela.Chave.size()));
    // The third row (i == 2) has NULL in every column outside the key.
    if (i == 2 && !chave) {
      linha.emplace_back(std::monostate());
      continue;
    }
    switch (coluna.Tipo) {
      case TTipoColunaBase::Texto:
        // Key text is i + 1 padded with zeros to the column size and cut from the right if longer,
        // so a 10-character key in row 1 is "0000000002". Other text is "Ação <i> ç" cut to the
        // column size, so size 3 gives "Açã".
        linha.emplace_back(
            chave ? QString::number(i + 1).rightJustified(coluna.Tamanho, u'0').right(coluna.Tamanho)
                  : QStringLiteral("Ação %1 ç").arg(i).left(coluna.Tamanho));
        break;
      case TTipoColunaBase::Inteiro:
      case TTipoColunaBase::Pequeno:
        linha.emplace_back(std::int64_t{i + 1});
        break;
      case TTipoColunaBase::Valor:
        linha.emplace_back(12.34 * (i + 1));
        break;
      case TTipoColunaBase::DataHora:
        linha.emplace_back(QDate(2024, 3, i + 1));
        break;
    }
  }
  return linha;
}

// A suite data tree with all the program's tables in Paradox, three rows each; some tables encrypted,
// one in code page 850, one with a memo.
class ImportaParadox : public TesteComBase {
 public:
  void SetUp() override {
    TesteComBase::SetUp();
    for (const TTabelaBase& tabela : TEsquemaBase::Tabelas()) {
      std::vector<TCampoEscrito> campos = CamposParadox(tabela);
      // the suite keeps some long texts as memos: the head in the record, the rest in the .MB file
      if (tabela.NomeCompleto() == u"EST_ITENS")
        for (TCampoEscrito& campo : campos)
          if (campo.Nome == u"Descricao do Item") campo = {campo.Nome, TTipoParadoxEscrito::Memo, 3};
      // The rows come from Linhas, the same generator the tests use when they rewrite a table.
      Escreve(tabela, campos, Linhas(tabela));
    }
  }

  QString Origem() const { return FOrigem.path(); }
  QString Arquivo(const TTabelaBase& tabela) const {
    // Path <origin>/Sistemas/<Modulo>/<NomeBase>.DB, for example Sistemas/VENDAS/TBPRCAB.DB.
    return FOrigem.path() + QStringLiteral("/Sistemas/%1/%2.DB").arg(tabela.Modulo, tabela.NomeBase);
  }
  static TLinhas Linhas(const TTabelaBase& tabela) {
    TLinhas linhas;
    for (int i = 0; i < 3; ++i) linhas.push_back(Linha(tabela, i));
    return linhas;
  }
  void Escreve(const TTabelaBase& tabela, const std::vector<TCampoEscrito>& campos, const TLinhas& linhas,
               bool comChave = true) {
    const QString nome = tabela.NomeCompleto();
    TOpcoesEscrita opcoes;
    // With comChave false the file is written with no key fields, so it can hold two rows with the
    // same key; ChaveRepetida relies on this.
    opcoes.CamposChave = comChave ? CamposChave(tabela) : 0;
    // VEN_TBPRITE and CAD_DESTINAT are written encrypted with a fixed key, and every rewrite
    // through Escreve keeps this.
    if (nome == u"VEN_TBPRITE" || nome == u"CAD_DESTINAT") {
      opcoes.Criptografar = true;
      opcoes.ChaveCriptografia = 0x0a25e09a;
    }
    // Only EST_ITENS uses code page 850; the first test checks accents from it and from a table in
    // the other code page.
    if (nome == u"EST_ITENS") opcoes.PaginaCodigo = 850;
    EscreveTabelaParadox(Arquivo(tabela), campos, linhas, opcoes);
  }

  TResumoImportacao Importa() {
    TOpcoesImportacao opcoes;
    opcoes.Senhas = {QStringLiteral("senha1"), QStringLiteral("senha2")};
    return TImportaParadox::Executa(Origem(), Base().Local(), opcoes);
  }
  const TTabelaImportada& Tabela(const TResumoImportacao& resumo, const char* nome) {
    for (const TTabelaImportada& t : resumo.Tabelas)
      if (t.Nome == QLatin1String(nome)) return t;
    // Throws with the table's name, so a missing entry fails the test instead of returning a
    // reference to nothing.
    throw std::runtime_error(nome);
  }

  QTemporaryDir FOrigem;
};

TEST_F(ImportaParadox, TodasAsTabelasChegamEAVerificacaoNaoAchaDiferencas) {
  const TResumoImportacao resumo = Importa();
  ASSERT_EQ(resumo.Tabelas.size(), TEsquemaBase::Tabelas().size());
  for (const TTabelaImportada& t : resumo.Tabelas) {
    // Every table must read and write its 3 rows with no value changed on the way.
    EXPECT_TRUE(t.Importada()) << t.Nome.toStdString() << ": " << t.Recusa.toStdString();
    EXPECT_EQ(t.Lidas, 3) << t.Nome.toStdString();
    EXPECT_EQ(t.Gravadas, 3) << t.Nome.toStdString();
    EXPECT_TRUE(t.Alteracoes.empty()) << t.Nome.toStdString();
  }
  for (const TDiferencasTabela& t : TVerificaParadox::Executa(Origem(), Base().Local(), {})) {
    EXPECT_TRUE(t.Erro.isEmpty()) << t.Erro.toStdString();
    EXPECT_EQ(t.Diferencas.join('\n'), "");
    EXPECT_EQ(t.LinhasOrigem, 3);
    EXPECT_EQ(t.LinhasDestino, 3);
  }
  // accents from 1252 and from 850, amounts exactly, NULL as NULL, dates
  EXPECT_EQ(Base().Valor("SELECT count(*) FROM TBPRITE WHERE \"Descricao do Item\" = 'Ação 0 ç'"), "1");
  EXPECT_EQ(Base().Valor("SELECT count(*) FROM ITENS WHERE \"Descricao do Item\" LIKE 'Ação 1%'", "ESTOQUE"),
            "1");
  // Only row 2 has NULL outside the key, so the count is 1.
  EXPECT_EQ(Base().Valor("SELECT count(*) FROM TBPRCAB WHERE \"Descricao da Tabela\" IS NULL"), "1");
}

// A change of one table of the tree, and what the import says of that table.
struct TCasoRecusa {
  // Besides naming the case, Nome decides the expected Ausente flag: only names ending in
  // "Ausente" expect it set.
  const char* Nome;
  const char* Tabela;  // the table refused; the others come in
  std::function<void(ImportaParadox&)> Altera;
  const char* Motivo;
  // When set, tables sharing the refused table's first four letters, such as "EST_", are not
  // required to be imported.
  bool ModuloTodo = false;  // the module's other tables go with it
};

class RecusaDeTabela : public ImportaParadox, public ::testing::WithParamInterface<TCasoRecusa> {
 public:
  const TTabelaBase& Esquema(const char* nome) { return *TEsquemaBase::Tabela(QString::fromLatin1(nome)); }
  // The table written again with field `coluna` changed and the rows' values there replaced.
  void Reescreve(const char* nome, const std::function<void(std::vector<TCampoEscrito>&, TLinhas&)>& muda,
                 bool comChave = true) {
    const TTabelaBase& tabela = Esquema(nome);
    std::vector<TCampoEscrito> campos = CamposParadox(tabela);
    TLinhas linhas = Linhas(tabela);
    muda(campos, linhas);
    // The old file is removed first so the rewritten table takes its place.
    QFile::remove(Arquivo(tabela));
    Escreve(tabela, campos, linhas, comChave);
  }
};

std::string NomeDoCaso(const ::testing::TestParamInfo<TCasoRecusa>& info) { return info.param.Nome; }

TEST_P(RecusaDeTabela, NadaDelaEntraAsOutrasSim) {
  const TCasoRecusa& caso = GetParam();
  caso.Altera(*this);
  const TResumoImportacao resumo = Importa();
  // Completa is false as soon as one table is refused.
  EXPECT_FALSE(resumo.Completa());
  for (const TTabelaImportada& t : resumo.Tabelas) {
    if (t.Nome == QLatin1String(caso.Tabela)) {
      EXPECT_FALSE(t.Importada());
      // Motivo is matched as a substring, so the message may go on, for example with the column
      // size or the path.
      EXPECT_TRUE(t.Recusa.contains(QString::fromUtf8(caso.Motivo))) << t.Recusa.toStdString();
      EXPECT_EQ(t.Gravadas, 0);
      EXPECT_EQ(t.Ausente, QString::fromLatin1(caso.Nome).endsWith(u"Ausente"));
    } else if (!caso.ModuloTodo || t.Nome.left(4) != QLatin1String(caso.Tabela).left(4)) {
      EXPECT_TRUE(t.Importada()) << t.Nome.toStdString() << ": " << t.Recusa.toStdString();
    }
  }
  const TTabelaBase& tabela = *TEsquemaBase::Tabela(QString::fromLatin1(caso.Tabela));
  // The refused table's store table must be empty afterwards: none of its rows were written.
  EXPECT_EQ(Base().Valor(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(tabela.NomeBase)),
                         QString::fromLatin1(tabela.Modulo)),
            "0");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaDeTabela,
    ::testing::Values(
        // a text longer than the store's column is never cut
        TCasoRecusa{"TextoLongo", "VEN_TBPRCAB",
                    [](ImportaParadox& f) {
                      static_cast<RecusaDeTabela&>(f).Reescreve("VEN_TBPRCAB",
                                                                [](auto& campos, auto& linhas) {
                                                                  // Field 1 is widened to 120 in the Paradox file and
                                                                  // row index 1 gets 100 'x'. The store column is
                                                                  // VARCHAR(70), so the message names "linha 2",
                                                                  // counting rows from 1.
                                                                  campos[1].Tamanho = 120;
                                                                  linhas[1][1] = QString(100, u'x');
                                                                });
                    },
                    "linha 2, coluna \"Descricao da Tabela\": texto de 100 caracteres numa coluna de"},
        // an unkeyed source may hold one key twice: both rows are named, none is chosen
        TCasoRecusa{"ChaveRepetida", "VEN_TBPRITE",
                    [](ImportaParadox& f) {
                      // Row 0 is copied as a fourth row into a file written without a key, so the
                      // message names rows 1 and 4.
                      static_cast<RecusaDeTabela&>(f).Reescreve(
                          "VEN_TBPRITE", [](auto&, auto& linhas) { linhas.push_back(linhas[0]); }, false);
                    },
                    "as linhas 1 e 4 têm a mesma chave"},
        TCasoRecusa{"NumeroForaDaColuna", "VEN_CONDPGTO",
                    [](ImportaParadox& f) {
                      static_cast<RecusaDeTabela&>(f).Reescreve(
                          "VEN_CONDPGTO", [](auto& campos, auto& linhas) {
                            for (std::size_t c = 0; c < campos.size(); ++c)
                              if (campos[c].Nome == u"Numero de Parcelas") {
                                // As a Longo field the source can hold 40000, which is above
                                // 32767, the largest 16-bit value, while the store column is
                                // SMALLINT.
                                campos[c].Tipo = TTipoParadoxEscrito::Longo;
                                linhas[0][c] = std::int64_t{40000};
                              }
                          });
                    },
                    "o número 40000 não cabe na coluna"},
        TCasoRecusa{"ArquivoTruncado", "VEN_TBPRCAB",
                    [](ImportaParadox& f) {
                      const QString arquivo = f.Arquivo(*TEsquemaBase::Tabela(QStringLiteral("VEN_TBPRCAB")));
                      // Cuts the file 100 bytes past the start of block 1, so the file ends
                      // partway into that block.
                      TruncaArquivo(arquivo, PosicaoBlocoParadox(arquivo, 1) + 100);
                    },
                    "TBPRCAB.DB"},
        TCasoRecusa{"ArquivoAusente", "VEN_TBPRCAB",
                    [](ImportaParadox& f) {
                      QFile::remove(f.Arquivo(*TEsquemaBase::Tabela(QStringLiteral("VEN_TBPRCAB"))));
                    },
                    "O arquivo TBPRCAB.DB não existe em"},
        TCasoRecusa{"ModuloAusente", "EST_ITENS",
                    [](ImportaParadox& f) {
                      // Removing the ESTOQUE directory takes away every EST_ table, so the case
                      // sets ModuloTodo.
                      QDir(f.Origem() + QStringLiteral("/Sistemas/ESTOQUE")).removeRecursively();
                    },
                    "O diretório do módulo ESTOQUE não existe em", true}),
    NomeDoCaso);

// Values that change on the way are counted and shown once, with the first of them.
TEST_F(ImportaParadox, ValoresAlteradosSaoContadosComOPrimeiro) {
  const TTabelaBase& tabela = *TEsquemaBase::Tabela(QStringLiteral("VEN_TBPRITE"));
  TLinhas linhas = Linhas(tabela);
  std::size_t preco = 0;
  while (qstrcmp(tabela.Colunas[preco].Nome, "Preco Unitario") != 0) ++preco;
  // 1.23456 rounds to 1.2346 and 2.00005 rounds to 2. Row 2 keeps 12.34 * 3, which needs no
  // rounding, so the count is 2 and the example is the first row.
  linhas[0][preco] = 1.23456;
  linhas[1][preco] = 2.00005;
  QFile::remove(Arquivo(tabela));
  Escreve(tabela, CamposParadox(tabela), linhas);
  const TResumoImportacao resumo = Importa();
  const TTabelaImportada& t = Tabela(resumo, "VEN_TBPRITE");
  ASSERT_TRUE(t.Importada()) << t.Recusa.toStdString();
  const QString motivo = QStringLiteral("\"Preco Unitario\": arredondado a 4 casas decimais");
  ASSERT_EQ(t.Alteracoes.count(motivo), 1u);
  EXPECT_EQ(t.Alteracoes.at(motivo), 2);
  EXPECT_EQ(t.Exemplos.at(motivo), "linha 1: 1.23456 → 1.2346");
  // Key '0000000002' is row index 1 under Linha's padding rule; its price was stored as 2.
  EXPECT_EQ(Base().Valor("SELECT \"Preco Unitario\" FROM TBPRITE WHERE \"Codigo do Item\" = '0000000002'"),
            "2");
  // the verification compares what the import stored: nothing differs
  for (const TDiferencasTabela& d : TVerificaParadox::Executa(Origem(), Base().Local(), {}))
    EXPECT_EQ(d.Diferencas.join('\n'), "");
}

// A failure of the store itself leaves the destination as it was, every table of it.
TEST_F(ImportaParadox, FalhaDaBaseNaoDeixaNada) {
  // The trigger aborts every insert into TBPRRIT. The import must then raise EErroBase, and tables
  // in both VENDAS and ESTOQUE must stay empty.
  Base().Executa("CREATE TRIGGER recusa BEFORE INSERT ON TBPRRIT BEGIN SELECT RAISE(ABORT, 'recusado'); END");
  try {
    Importa();
    ADD_FAILURE() << "no failure";
  } catch (const EErroBase& e) {
    EXPECT_TRUE(e.Mensagem().contains("Nada foi gravado")) << e.Mensagem().toStdString();
    EXPECT_TRUE(e.Mensagem().contains("VEN_TBPRRIT")) << e.Mensagem().toStdString();
  }
  EXPECT_EQ(Base().Valor("SELECT count(*) FROM TBPRCAB"), "0");
  EXPECT_EQ(Base().Valor("SELECT count(*) FROM ITENS", "ESTOQUE"), "0");
}

// The command lines: the import, a verification that agrees, and one that finds a changed value.
TEST_F(ImportaParadox, ComandosImportamEVerificam) {
  const QStringList senhas = {QStringLiteral("s1"), QStringLiteral("s2")};
  EXPECT_EQ(ExecutaImportarParadox({"--importar-paradox", Origem(), Base().Local()}, senhas), 0);
  EXPECT_EQ(ExecutaVerificarParadox({"--verificar-paradox", Origem(), Base().Local()}, senhas), 0);
  // a second import into the same store is refused unless it replaces what is there
  EXPECT_EQ(ExecutaImportarParadox({"--importar-paradox", Origem(), Base().Local()}, senhas), 1);
  EXPECT_EQ(ExecutaImportarParadox({"--importar-paradox", Origem(), Base().Local(), "--substituir"}, senhas),
            0);
  // Changing one stored price makes verification return 1 and report a line naming the column with
  // destination "99".
  Base().Executa("UPDATE TBPRITE SET \"Preco Unitario\" = 99 WHERE \"Codigo do Item\" = '0000000001'");
  EXPECT_EQ(ExecutaVerificarParadox({"--verificar-paradox", Origem(), Base().Local()}, senhas), 1);
  bool achou = false;
  for (const TDiferencasTabela& d : TVerificaParadox::Executa(Origem(), Base().Local(), senhas))
    for (const QString& linha : d.Diferencas)
      achou = achou || (linha.contains("\"Preco Unitario\"") && linha.contains("destino \"99\""));
  EXPECT_TRUE(achou);
  // Missing paths or an unknown option such as --x give exit code 1.
  for (const QStringList& errados :
       QList<QStringList>{{"--importar-paradox"},
                          {"--importar-paradox", Origem()},
                          {"--importar-paradox", Origem(), Base().Local(), "--x"}})
    EXPECT_EQ(ExecutaImportarParadox(errados, senhas), 1) << errados.join(' ').toStdString();
}

}  // namespace
