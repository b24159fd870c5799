/*
 * Tests reading a price table's list from the demo database, exporting it to xlsx or CSV and
 * reading it back, and importing new prices from a CSV of code and price. The fixture writes its
 * files under Base().Raiz() and turns a CSV or xlsx file into the rows of cells that
 * TImportacaoPrecos takes. An import is built from those rows and the mapping
 * TImportacaoPrecos::Sugere proposes, counted per TSituacaoPreco, then written with Grava. The
 * stored result is checked with SQL through Base().
 */
#include <QDir>
#include <QFile>

#include "uBaseItens.h"
#include "uETabPrecos.h"
#include "uEscritorCsv.h"
#include "uExportacaoLista.h"
#include "uFonteListaPrecos.h"
#include "uImportacaoPrecos.h"
#include "uLeitorCsv.h"
#include "uLeitorXlsx.h"

namespace {

using TLinhas = TImportacaoPrecos::TLinhas;

class ListasPrecos : public BaseItens {
 protected:
  QString Arquivo(const QString& nome) const { return QDir(Base().Raiz()).filePath(nome); }
  int Contagem(const QString& sql) { return Base().Valor(sql).toInt(); }

  // Blank fields become an empty TCelula rather than a cell holding an empty string, so a blank
  // field reaches the import as an empty cell.
  static TLinhas DoCsv(const QString& caminho) {
    TLinhas linhas;
    const TLeitorCsv leitor = TLeitorCsv::DoArquivo(caminho);
    for (const QStringList& textos : leitor.Linhas()) {
      linhas.emplace_back();
      for (const QString& t : textos) linhas.back().push_back(t.isEmpty() ? TCelula() : TCelula(t));
    }
    return linhas;
  }
  static TLinhas DoArquivo(const QString& caminho) {
    // Only a ".csv" suffix goes through DoCsv; any other path is read as xlsx.
    if (caminho.endsWith(".csv")) return DoCsv(caminho);
    return TLeitorXlsx(caminho).Linhas();
  }
  // A CSV of the given lines ("code;price"), headed "Código;Preço".
  QString Csv(const QStringList& linhas) {
    const QString caminho = Arquivo("precos.csv");
    QFile arquivo(caminho);
    // EXPECT rather than ASSERT, so a failed open records the failure and the path is still
    // returned.
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(("Código;Preço\r\n" + linhas.join("\r\n")).toUtf8());
    return caminho;
  }
};

// Table 00001 with no owner: its company, a description, no partner, one line per TBPRITE row, and
// each line's brand as ITENS records it.
TEST_F(ListasPrecos, DaTabelaComAEmpresaPadraoMarcasEFamilias) {
  const TListaPrecos lista = TFonteListaPrecos::Le({.Tabela = "00001"});
  EXPECT_EQ(lista.Empresa.Nome, "PRIMAVERA MATRIZ");
  EXPECT_EQ(lista.Empresa.Cidade, "CAMPINAS");
  EXPECT_FALSE(lista.DescricaoTabela.isEmpty());
  EXPECT_TRUE(lista.Parceiro.isEmpty());
  ASSERT_EQ(static_cast<int>(lista.Linhas.size()),
            Contagem("select count(*) from TBPRITE where \"Codigo da Tabela\" = '00001'"));
  for (const TLinhaLista& linha : lista.Linhas) {
    const QString marca = Base().Consulta()->Valor(
        "select \"Codigo da Marca\" from N_ESTOQUE.ITENS where \"Codigo do Item\" = '" + linha.Codigo + "'");
    ASSERT_EQ(linha.CodigoMarca, marca) << linha.Codigo.toStdString();
  }
  const TLinhaLista& primeira = lista.Linhas.front();
  // The price is compared at four decimals against SQLite's printf of the stored value.
  EXPECT_EQ(primeira.Preco.ParaTexto(4),
            Base().Valor("select printf('%.4f', \"Preco Unitario\") from TBPRITE where "
                         "\"Codigo da Tabela\" = '00001' and \"Codigo do Item\" = '" +
                         primeira.Codigo + "'"));

  // SoItens keeps only the listed codes, so one code gives exactly one line.
  const TListaPrecos filtrada =
      TFonteListaPrecos::Le({.Tabela = "00001", .SoItens = QSet<QString>{primeira.Codigo}});
  ASSERT_EQ(filtrada.Linhas.size(), 1u);
  EXPECT_EQ(filtrada.Linhas.front().Codigo, primeira.Codigo);
}

TEST_F(ListasPrecos, DeUmClienteComSeuNomeEOQueNaoExisteRecusado) {
  // min(Codigo) picks one client that has its own rows for table 00002.
  const QString cliente =
      Base().Valor("select min(Codigo) from TBPRCIT where \"Codigo da Tabela\" = '00002'");
  const TListaPrecos lista =
      TFonteListaPrecos::Le({.Tabela = "00002", .Dono = TDonoLista::Cliente, .Parceiro = cliente});
  EXPECT_TRUE(lista.Parceiro.startsWith("Cliente " + cliente + " - ")) << lista.Parceiro.toStdString();
  EXPECT_EQ(static_cast<int>(lista.Linhas.size()),
            Contagem("select count(*) from TBPRCIT where \"Codigo da Tabela\" = '00002' and Codigo = '" +
                     cliente + "'"));

  // try/catch instead of EXPECT_THROW, so the exception's message can be checked as well.
  try {
    TFonteListaPrecos::Le({.Tabela = "00002", .Dono = TDonoLista::Cliente, .Parceiro = "ZZZZ"});
    ADD_FAILURE() << "lista de cliente inexistente aceita";
  } catch (const ETabPrecos& e) {
    EXPECT_EQ(e.Mensagem(), "O cliente ZZZZ não tem lista própria da tabela de preços 00002.");
  }
  EXPECT_THROW(TFonteListaPrecos::Le({.Tabela = "99999"}), ETabPrecos);
}

// What goes out comes back: a list exported and read in again changes nothing, in either file kind.
TEST_F(ListasPrecos, ExportacaoLidaDeVoltaNaoMudaNada) {
  const TListaPrecos lista = TFonteListaPrecos::Le({.Tabela = "00001"});
  for (const QString nome : {"lista.xlsx", "lista.csv"}) {
    SCOPED_TRACE(nome.toStdString());
    const QString caminho = Arquivo(nome);
    TExportacaoLista::Grava(lista, caminho);
    const TLinhas linhas = DoArquivo(caminho);
    const TMapeamentoPrecos mapa = TImportacaoPrecos::Sugere(linhas);
    ASSERT_TRUE(mapa.Valido());
    const TImportacaoPrecos importacao("00001", linhas, mapa);
    // Every exported line must come back Inalterado, and no line may be dropped or added.
    EXPECT_EQ(importacao.Quantidade(TSituacaoPreco::Inalterado), static_cast<int>(lista.Linhas.size()));
    EXPECT_EQ(static_cast<int>(importacao.Linhas().size()), static_cast<int>(lista.Linhas.size()));
  }
}

TEST_F(ListasPrecos, ImportacaoGravaSoOsPrecosAlteradosComDataETaxa) {
  const QString a = "0000000001", b = "0000000002", c = "0000000004", d = "0000000005";
  // b's current stored price is written with a decimal comma below, so the file states it
  // unchanged.
  const QString precoB = Preco("00001", b);
  const QString csv = Csv({"1;12,34",                                    // a, code completed with zeros
                           b + ";" + QString(precoB).replace('.', ','),  // unchanged
                           "ZZZ;10,00",                                  // not in the table
                           c + ";abc",                                   // not a price
                           d + ";1,00", d + ";2,00",                     // twice in the file
                           ""});
  const TLinhas linhas = DoCsv(csv);
  TImportacaoPrecos importacao("00001", linhas, TImportacaoPrecos::Sugere(linhas));
  // One case per kind: a changed (1 padded to 0000000001), b unchanged, ZZZ unknown, c invalid,
  // and both d lines duplicated. The trailing blank line counts in none of them.
  EXPECT_EQ(importacao.Quantidade(TSituacaoPreco::Alterado), 1);
  EXPECT_EQ(importacao.Quantidade(TSituacaoPreco::Inalterado), 1);
  EXPECT_EQ(importacao.Quantidade(TSituacaoPreco::Desconhecido), 1);
  EXPECT_EQ(importacao.Quantidade(TSituacaoPreco::Invalido), 1);
  EXPECT_EQ(importacao.Quantidade(TSituacaoPreco::Duplicado), 2);
  EXPECT_EQ(importacao.Linhas().front().Codigo, a);
  EXPECT_EQ(importacao.Linhas().front().LinhaArquivo, 2);

  // b, c and d are captured before Grava to show that they stay as they were.
  const QStringList outros{Preco("00001", b), Preco("00001", c), Preco("00001", d)};
  // Grava returns the number of rows written; only a's changed price counts.
  EXPECT_EQ(importacao.Grava(), 1);
  // Against the former 20.76, the drop is 8.42 / 20.76 = 40.5587%. The check below expects -40.55,
  // cut where rounding would give -40.56.
  EXPECT_EQ(Preco("00001", a), "12.34");
  // 20.76 -> 12.34: the rate as the item detail records it, cut after its second decimal
  EXPECT_EQ(Base().Valor("select printf('%.2f', \"Taxa Ultimo Reajuste\") from TBPRITE where \"Codigo da "
                         "Tabela\" = '00001' and "
                         "\"Codigo do Item\" = '" +
                         a + "'"),
            "-40.55");
  // Only the date part, the first 10 characters of today's ISO text, is compared.
  EXPECT_TRUE(
      Base()
          .Valor("select \"Data Ultimo Reajuste\" from TBPRITE where \"Codigo da Tabela\" = '00001' and "
                 "\"Codigo do Item\" = '" +
                 a + "'")
          .startsWith(TDataHora::Hoje().ParaTextoIso().left(10)));
  EXPECT_EQ((QStringList{Preco("00001", b), Preco("00001", c), Preco("00001", d)}), outros);
}

// A price another program changed after the file was compared is not overwritten, nor any other.
TEST_F(ListasPrecos, PrecoMudadoDepoisDaConferenciaRecusaTudo) {
  const QString a = "0000000001", b = "0000000002";
  // Both prices differ from the stored ones, so both rows are Alterado.
  const TLinhas linhas = DoCsv(Csv({a + ";11,00", b + ";22,00"}));
  TImportacaoPrecos importacao("00001", linhas, TImportacaoPrecos::Sugere(linhas));
  ASSERT_EQ(importacao.Quantidade(TSituacaoPreco::Alterado), 2);
  // b's stored price is changed after the comparison, behind the import's back.
  Base().Executa(
      "update TBPRITE set \"Preco Unitario\" = 99 where \"Codigo da Tabela\" = '00001' and "
      "\"Codigo do Item\" = '" +
      b + "'");
  // Retrato snapshots every row of table 00001, so the check after Grava catches a write to a as
  // well as to b.
  const QString antes = Retrato("'00001'");
  try {
    importacao.Grava();
    ADD_FAILURE() << "gravou sobre um preço mudado";
  } catch (const ETabPrecos& e) {
    // The refusal names the item whose stored price moved.
    EXPECT_TRUE(e.Mensagem().contains("O preço do item " + b)) << e.Mensagem().toStdString();
  }
  EXPECT_EQ(Retrato("'00001'"), antes);
}

}  // namespace
