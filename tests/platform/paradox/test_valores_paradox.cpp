/*
 * Checks the values the reader decodes beyond the first and last rows: each field kind in one
 * table, memos read from the companion .MB file, text decoded through code pages, and the number
 * the header keeps for a table's password. It also covers failures tied to the .MB: a missing file
 * and three kinds of damage, each ending in an EParadox with a set message. The tests using
 * samples go through the ValoresParadox fixture, which skips them when Pasta() finds no sample
 * folder; the code page test needs no files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "uAmostrasParadox.h"
#include "uCriptografiaParadox.h"
#include "uEParadox.h"
#include "uPaginaCodigoParadox.h"
#include "uTabelaParadox.h"

using namespace AmostrasParadox;

namespace {

// Full path of a sample under Pasta(); the fixture has already skipped the test when that folder
// is missing.
QString Amostra(const char* arquivo) { return QDir(Pasta()).filePath(QString::fromLatin1(arquivo)); }

class ValoresParadox : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Pasta().isEmpty()) {
      GTEST_SKIP() << "sem as tabelas de amostra";
    }
  }
};

}  // namespace

// The middle rows of the all-kinds table: a memo from the .MB, accented text of code page 1252, a date
// before year 1 and a BCD of six decimals, with and without the table's encryption.
TEST_F(ValoresParadox, TodosOsTiposComMemoNoArquivoDeBlobs) {
  // Both files must give the same names, types and rows, so reading the encrypted copy must yield
  // exactly the plain copy's values.
  for (const char* arquivo : {"pxlib-testdata/TypSammlung.DB", "rparadox/TypSammlung_encrypted.DB"}) {
    TTabelaParadox tabela(Amostra(arquivo));
    QStringList nomes;
    // Each entry is "name:type", with the type's name taken from NomeTipoParadox.
    for (const auto& campo : tabela.Campos()) nomes << campo.Nome + u':' + NomeTipoParadox(campo.Tipo);
    EXPECT_EQ(
        nomes.join(u','),
        QStringLiteral("Alpha:alfa,Numerisch:número,Währung:moeda,Integer kurz:inteiro curto,"
                       "Integer lang:inteiro longo,BCD:BCD,Datum:data,Zeit:hora,Datum/Zeit:data e hora,"
                       "Memo:memo,Logisch:lógico,Zähler:autoincremento,Binär:memo binário,Bytes:bytes"));
    // Field 5 is the BCD field; its 6 decimals show in the rows as the "/6" of bcd(13123457/6).
    EXPECT_EQ(tabela.Campos()[5].Decimais, 6);
    // Rows 1 to 3 are the middle rows of the five; the first and last are checked by the samples
    // test.
    const QStringList linhas = TodasAsLinhas(tabela);
    ASSERT_EQ(linhas.size(), 5) << arquivo;
    EXPECT_EQ(linhas[1],
              QStringLiteral(
                  "'Erste Zeile' | 23 | NULL | NULL | NULL | NULL | NULL | NULL | NULL | NULL | false | 3 | "
                  "NULL | NULL"));
    EXPECT_EQ(linhas[2],
              QStringLiteral("'Fünfter Datensatz' | 1.34 | 13.002 | NULL | NULL | bcd(13123457/6) | "
                             "-0002-12-31 | 01:10:12.000 | -0002-12-31 01:00:00.000 | "
                             "'Dies ist eine Memo im 'Fünften Datensat'' | NULL | 5 | NULL | NULL"))
        << arquivo;
    EXPECT_EQ(linhas[3],
              QStringLiteral("'Null-Werte' | 0 | 0 | 0 | 0 | bcd(0/6) | NULL | NULL | NULL | NULL | NULL "
                             "| 4 | NULL | NULL"));
  }
}

// An encrypted table whose memos live in its encrypted .MB, in single-value blocks.
TEST_F(ValoresParadox, MemosLongosDeTabelaCriptografada) {
  TTabelaParadox tabela(Amostra("paradoxdriver/encryptedmemo.db"));
  EXPECT_TRUE(tabela.Criptografada());
  EXPECT_EQ(tabela.Versao(), 40);
  EXPECT_EQ(tabela.PaginaCodigo(), 1252);
  ASSERT_EQ(tabela.Campos().size(), 1u);
  EXPECT_EQ(tabela.Campos()[0].Tipo, TTipoParadox::Memo);
  std::vector<TValorParadox> linha;
  ASSERT_TRUE(tabela.Proximo(linha));
  const QString primeira = std::get<QString>(linha[0]);
  // 55855 characters in the first memo and 494832 in the second, lengths that only come out right
  // if the reader joins the full value from the .MB.
  EXPECT_EQ(primeira.size(), 55855);
  EXPECT_TRUE(primeira.startsWith(QStringLiteral(" The PARADOX File Structure")));
  EXPECT_TRUE(primeira.contains(QStringLiteral("Distribute this freely")));
  ASSERT_TRUE(tabela.Proximo(linha));
  EXPECT_EQ(std::get<QString>(linha[0]).size(), 494832);
  EXPECT_FALSE(tabela.Proximo(linha));
}

// Without its .MB a table reads until the first memo that needs it, and then names the missing file.
TEST_F(ValoresParadox, MemoSemArquivoDeBlobsNomeiaOArquivo) {
  // Only the .db is copied, so no .MB sits beside it in the fresh folder.
  QTemporaryDir pasta;
  ASSERT_TRUE(QFile::copy(Amostra("paradoxdriver/encryptedmemo.db"), pasta.filePath("encryptedmemo.db")));
  // Opening must succeed without the .MB; the error is expected only from the first Proximo, when
  // a memo needs the file.
  TTabelaParadox tabela(pasta.filePath("encryptedmemo.db"));
  std::vector<TValorParadox> linha;
  try {
    tabela.Proximo(linha);
    FAIL() << "leu o memo sem o .MB";
  } catch (const EParadox& erro) {
    EXPECT_EQ(erro.Mensagem(), QStringLiteral("O arquivo encryptedmemo.MB não foi encontrado: a tabela "
                                              "encryptedmemo.db guarda memos nele."));
  }
}

// The value the header keeps is the one the password gives.
TEST_F(ValoresParadox, ValorDaSenhaConfereComOCabecalho) {
  QFile arquivo(Amostra("rparadox/country_encrypted.db"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const QByteArray cabecalho = arquivo.read(0x60);
  std::uint32_t guardado = 0;
  // Builds a 32-bit number from the four bytes at 0x25 to 0x28, low byte first: bytes 01 02 03 04
  // there give 0x04030201.
  for (int i = 3; i >= 0; --i) guardado = (guardado << 8) | static_cast<unsigned char>(cabecalho[0x25 + i]);
  EXPECT_EQ(TCriptografiaParadox::ValorDaSenha("rparadox"), guardado);
  // A different password must not produce the same stored number.
  EXPECT_NE(TCriptografiaParadox::ValorDaSenha("outra"), guardado);
}

TEST(PaginaCodigoParadox, TextoDosBytes) {
  const struct {
    int pagina;
    const char* bytes;
    const char16_t* texto;
  } casos[] = {
      {850,
       "Cora\x87\xc6o P\x90"
       "A \xb5",
       u"Coração PÉA Á"},
      {437, "Cora\x87\xe1o \x9b", u"Coraçßo ¢"},
      {1252, "Cora\xe7\xe3o \x80", u"Coração €"},
      {1250, "\x8a", u"Š"},
  };
  // strlen sets the length, so none of the byte strings may hold a zero byte; the page number is
  // printed with any failure.
  for (const auto& caso : casos)
    EXPECT_EQ(TPaginaCodigoParadox(caso.pagina).Decodifica(caso.bytes, std::strlen(caso.bytes)),
              QString::fromUtf16(caso.texto))
        << caso.pagina;
}

// A damaged .MB ends the reading at the memo that needs it, naming the .MB and the fault.
TEST_F(ValoresParadox, ArquivoDeBlobsDanificado) {
  // Each case damages a fresh copy of TypSammlung.MB while the .DB stays intact; the third case
  // writes 9 at position 4096 + 12 + 315 + 1 = 4424.
  const struct {
    const char* nome;
    std::function<void(QByteArray&)> estraga;
    const char16_t* mensagem;
  } casos[] = {
      {"Truncado", [](QByteArray& mb) { mb.truncate(4096); },
       u"O arquivo TypSammlung.MB está truncado: um valor termina depois do fim do arquivo."},
      {"TipoDeBloco", [](QByteArray& mb) { mb[4096] = 2; },
       u"O arquivo TypSammlung.MB está danificado: o valor no bloco da posição 4096 não está num bloco "
       u"repartido."},
      {"PonteiroDoValor", [](QByteArray& mb) { mb[4096 + 12 + 63 * 5 + 1] = 9; },
       u"O arquivo TypSammlung.MB está danificado: o valor no bloco da posição 4096 não confere com o que a "
       u"tabela indica."},
  };
  for (const auto& caso : casos) {
    // A new temporary folder per case, so no damaged .MB from an earlier case is read.
    QTemporaryDir pasta;
    ASSERT_TRUE(QFile::copy(Amostra("pxlib-testdata/TypSammlung.DB"), pasta.filePath("TypSammlung.DB")));
    QFile original(Amostra("pxlib-testdata/TypSammlung.MB"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray mb = original.readAll();
    caso.estraga(mb);
    QFile copia(pasta.filePath("TypSammlung.MB"));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(mb);
    copia.close();
    // Opening the table does not fail; the damage must surface while TodasAsLinhas reaches the
    // memo that lives in the .MB.
    TTabelaParadox tabela(pasta.filePath("TypSammlung.DB"));
    try {
      TodasAsLinhas(tabela);
      FAIL() << caso.nome << ": leu o memo do .MB danificado";
    } catch (const EParadox& erro) {
      EXPECT_EQ(erro.Mensagem(), QString::fromUtf16(caso.mensagem)) << caso.nome;
    }
  }
}
