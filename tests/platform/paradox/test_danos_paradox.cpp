/*
 * Damages copies of one sample table in set ways and checks that the reader stops each time with
 * an EParadox whose message names the file and the fault. Each TCasoDano edits the raw bytes in
 * memory; the test writes the result under the original file name in a temporary folder, opens it
 * and reads rows until an exception comes. A second test flips every byte of the first 512 and
 * accepts either rows or EParadox, with a time limit on the whole run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "uAmostrasParadox.h"
#include "uEParadox.h"
#include "uTabelaParadox.h"

using namespace AmostrasParadox;

namespace {

// customer.db: 2 KB header and blocks, 8 blocks chained 1, 8, 2, ..., 7, 55 records.
constexpr int InicioBloco(int numero) { return 2048 + (numero - 1) * 2048; }

// Writes valor as two bytes, low byte first: 500 (0x01F4) puts 0xF4 at posicao and 0x01 at posicao
// + 1. Values above 0xFFFF lose their upper bits.
void Poe16(QByteArray& dados, int posicao, int valor) {
  dados[posicao] = static_cast<char>(valor & 0xFF);
  dados[posicao + 1] = static_cast<char>((valor >> 8) & 0xFF);
}

// A named damage: estraga edits the file's bytes in place, and mensagem is the exact EParadox text
// the reader must give for it.
struct TCasoDano {
  const char* nome;
  std::function<void(QByteArray&)> estraga;
  const char16_t* mensagem;
};

// Worked example for Truncado: block 5 starts at 2048 + 4 * 2048 = 10240, so the file is cut at
// 10340, while block 8, the second in the chain, starts at 2048 + 7 * 2048 = 16384.
// MaisRegistrosQueOCabecalho and MenosRegistrosQueOCabecalho put 50 and 60 where the expected
// messages set the header count against the 55 records the blocks hold.
const TCasoDano Danos[] = {
    {"Truncado", [](QByteArray& d) { d.truncate(InicioBloco(5) + 100); },
     u"O arquivo customer.db está truncado: o bloco 8 termina depois do fim do arquivo."},
    {"CorrenteEmLaco", [](QByteArray& d) { Poe16(d, InicioBloco(4), 8); },
     u"O arquivo customer.db está danificado: a corrente de blocos volta ao bloco 8."},
    {"BlocoForaDoArquivo", [](QByteArray& d) { Poe16(d, InicioBloco(1), 500); },
     u"O arquivo customer.db está danificado: a corrente de blocos aponta o bloco 500, fora do arquivo."},
    {"PrimeiroBlocoForaDoArquivo", [](QByteArray& d) { Poe16(d, 0x0E, 9); },
     u"O arquivo customer.db está danificado: a corrente de blocos aponta o bloco 9, fora do arquivo."},
    {"MaisRegistrosQueOCabecalho", [](QByteArray& d) { d[0x06] = 50; },
     u"O arquivo customer.db está danificado: os blocos têm mais registros do que os 50 do cabeçalho."},
    {"MenosRegistrosQueOCabecalho", [](QByteArray& d) { d[0x06] = 60; },
     u"O arquivo customer.db está truncado: a corrente de blocos termina depois de 55 dos 60 registros."},
    {"BlocoComRegistrosDemais", [](QByteArray& d) { Poe16(d, InicioBloco(2) + 4, 0x7000); },
     u"O arquivo customer.db está danificado: o bloco 2 diz ter mais registros do que cabem nele."},
    {"TipoDeCampoDesconhecido", [](QByteArray& d) { d[0x78 + 2] = 0x30; },
     u"O arquivo customer.db tem um campo de tipo desconhecido (código 0x30 no campo 2)."},
    {"VersaoDesconhecida", [](QByteArray& d) { d[0x39] = 0x20; },
     u"O arquivo customer.db tem uma versão de Paradox desconhecida (código 32)."},
    {"CabecalhoCurto", [](QByteArray& d) { d.truncate(40); },
     u"O arquivo customer.db é curto demais para uma tabela Paradox."},
    {"CabecalhoAlemDoArquivo", [](QByteArray& d) { d.truncate(1500); },
     u"O arquivo customer.db está truncado: o cabeçalho termina depois do fim do arquivo."},
    {"CamposQueNaoSomamORegistro", [](QByteArray& d) { d[0x78 + 3] = 31; },
     u"O arquivo customer.db está danificado: os campos somam 230 bytes e o registro tem 229."},
    {"TamanhoDeBlocoInvalido", [](QByteArray& d) { d[0x05] = 0; },
     u"O arquivo customer.db tem um tamanho de bloco inválido (0 KB)."},
};

// Empty fixture; the skip lives in each test body because the parameter list is built without the
// samples.
class DanoParadox : public ::testing::TestWithParam<TCasoDano> {};

}  // namespace

// Each damage ends in a message that names the file and the fault, and quickly: no walk goes past
// the header's counts or the file's end.
TEST_P(DanoParadox, TerminaLogoComMensagem) {
  if (Pasta().isEmpty()) {
    GTEST_SKIP() << "sem as tabelas de amostra";
  }
  const TCasoDano& caso = GetParam();
  // The damaged copy takes the same name, customer.db, because every expected message names the
  // file.
  QFile original(QDir(Pasta()).filePath("dbdemos/customer.db"));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  QByteArray dados = original.readAll();
  caso.estraga(dados);
  QTemporaryDir pasta;
  QFile copia(pasta.filePath("customer.db"));
  ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
  copia.write(dados);
  copia.close();

  QElapsedTimer relogio;
  relogio.start();
  try {
    TTabelaParadox tabela(copia.fileName());
    std::vector<TValorParadox> linha;
    // The cap of 1000 calls keeps a reader that fails to notice the damage from looping forever;
    // customer.db holds only 55 rows.
    for (int i = 0; i < 1000 && tabela.Proximo(linha); ++i) {
    }
    // Reached only if neither opening nor reading threw, which counts as a failure for every
    // listed damage.
    FAIL() << "leu a tabela danificada sem erro";
  } catch (const EParadox& erro) {
    EXPECT_EQ(erro.Mensagem(), QString::fromUtf16(caso.mensagem));
    // what() must carry the same text as Mensagem(), in UTF-8.
    EXPECT_EQ(QString::fromUtf8(erro.what()), erro.Mensagem());
  }
  // Two seconds for the read, since each damage must be caught before any walk past the file's end
  // or the header's counts.
  EXPECT_LT(relogio.elapsed(), 2000);
}

INSTANTIATE_TEST_SUITE_P(Danos, DanoParadox, ::testing::ValuesIn(Danos),
                         [](const ::testing::TestParamInfo<TCasoDano>& info) {
                           return std::string(info.param.nome);
                         });

// Damage in any single byte of the header or the first block ends in EParadox or in rows, never in a
// crash or a hang.
TEST(DanoParadox, CadaByteDoCabecalhoAlterado) {
  // Any exception other than EParadox escapes the try below and fails the test; a slow walk fails
  // the final time check.
  if (Pasta().isEmpty()) {
    GTEST_SKIP() << "sem as tabelas de amostra";
  }
  QFile original(QDir(Pasta()).filePath("dbdemos/customer.db"));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray limpo = original.readAll();
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath("customer.db");
  QElapsedTimer relogio;
  relogio.start();
  // Positions 0 to 0x1FF, that is 512 one-byte damages, each applied to a fresh copy of the clean
  // bytes.
  for (int posicao = 0; posicao < 0x200; ++posicao) {
    QByteArray dados = limpo;
    // XOR with 0xA5 always changes the byte, flipping four of its bits, whatever its original
    // value.
    dados[posicao] = static_cast<char>(dados[posicao] ^ 0xA5);
    QFile copia(caminho);
    // Truncate makes each round overwrite the previous damaged copy at the same path instead of
    // leaving its tail.
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copia.write(dados);
    copia.close();
    try {
      TTabelaParadox tabela(caminho);
      std::vector<TValorParadox> linha;
      while (tabela.Proximo(linha)) {
      }
    } catch (const EParadox&) {
    }
  }
  EXPECT_LT(relogio.elapsed(), 20000);
}
