#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "uEscritorParadox.h"

namespace {

using T = TTipoParadoxEscrito;
using TLinhas = std::vector<std::vector<TValorEscrito>>;

QByteArray Le(const QString& caminho) {
  QFile f(caminho);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
  return f.readAll();
}

int Le16(const QByteArray& b, int pos) {
  return static_cast<std::uint8_t>(b[pos]) | (static_cast<std::uint8_t>(b[pos + 1]) << 8);
}

std::uint32_t Le32(const QByteArray& b, int pos) {
  return static_cast<std::uint32_t>(Le16(b, pos)) | (static_cast<std::uint32_t>(Le16(b, pos + 2)) << 16);
}

QByteArray Hex(const char* texto) { return QByteArray::fromHex(texto); }

// Block `numero` (1-based) of a .DB file.
QByteArray Bloco(const QByteArray& db, int numero) {
  const int tamanho = static_cast<std::uint8_t>(db[0x05]) * 1024;
  return db.mid(Le16(db, 0x02) + (numero - 1) * tamanho, tamanho);
}

// `tamanho` bytes at `deslocamento` in the first record of block 1.
QByteArray Campo(const QByteArray& db, int deslocamento, int tamanho) {
  return Bloco(db, 1).mid(6 + deslocamento, tamanho);
}

class EscritorParadox : public ::testing::Test {
 protected:
  QString Caminho(const char* nome) const { return FDir.path() + "/VENDAS/" + nome; }
  QByteArray Escreve(const std::vector<TCampoEscrito>& campos, const TLinhas& linhas,
                     const TOpcoesEscrita& o = {}, const char* nome = "TBPRITE.DB") {
    EscreveTabelaParadox(Caminho(nome), campos, linhas, o);
    return Le(Caminho(nome));
  }
  QTemporaryDir FDir;
};

}  // namespace

// Header counts at their documented places: record and header sizes, kind, block size, records, blocks,
// first and last block of the chain, fields, key fields, version byte, code page and the field array.
TEST_F(EscritorParadox, CabecalhoNasPosicoesDocumentadas) {
  const struct {
    int Versao;
    int Pagina;
    int ByteVersao;
  } casos[] = {{40, 850, 0x09}, {50, 1252, 0x0B}, {70, 850, 0x0C}};
  for (const auto& c : casos) {
    TOpcoesEscrita o;
    o.Versao = c.Versao;
    o.PaginaCodigo = c.Pagina;
    o.RegistrosPorBloco = 2;
    const QByteArray db =
        Escreve({{"CODIGO", T::Longo}, {"NOME", T::Alfa, 30}},
                {{std::int64_t{1}, QString("A")}, {std::int64_t{2}, {}}, {std::int64_t{3}, {}}}, o);
    SCOPED_TRACE(c.Versao);
    EXPECT_EQ(Le16(db, 0x00), 34);     // record size
    EXPECT_EQ(Le16(db, 0x02), 0x800);  // header size
    EXPECT_EQ(db[0x04], 2);            // unkeyed
    EXPECT_EQ(db[0x05], 2);            // 2K blocks
    EXPECT_EQ(Le32(db, 0x06), 3u);     // records
    EXPECT_EQ(Le16(db, 0x0C), 2);      // blocks in the file
    EXPECT_EQ(Le16(db, 0x0E), 1);      // first block
    EXPECT_EQ(Le16(db, 0x10), 2);      // last block
    EXPECT_EQ(Le16(db, 0x21), 2);      // fields
    EXPECT_EQ(Le16(db, 0x23), 0);      // key fields
    EXPECT_EQ(static_cast<std::uint8_t>(db[0x39]), c.ByteVersao);
    EXPECT_EQ(Le16(db, 0x6A), c.Pagina);
    EXPECT_EQ(db.mid(0x78, 4), Hex("0404011e"));  // Long 4, Alpha 30
    EXPECT_EQ(db.size(), 0x800 + 2 * 2048);
    // each block: next, previous, offset of its last record
    EXPECT_EQ(Bloco(db, 1).left(6), Hex("020000002200"));
    EXPECT_EQ(Bloco(db, 2).left(6), Hex("000001000000"));
    EXPECT_TRUE(db.contains(QByteArray("CODIGO\0NOME\0", 12)));
  }
}

// Each value as the file keeps it: big-endian with the sign bit flipped, doubles with the sign rule,
// logical, BCD nibbles, alpha in the table's code page; NULL is all zero bytes.
TEST_F(EscritorParadox, ValoresCodificados) {
  const struct {
    TCampoEscrito Campo;
    TValorEscrito Valor;
    int Pagina;
    QByteArray Esperado;
  } casos[] = {
      {{"L", T::Longo}, std::int64_t{1}, 1252, Hex("80000001")},
      {{"L", T::Longo}, std::int64_t{-1}, 1252, Hex("7fffffff")},
      {{"S", T::Curto}, std::int64_t{-7}, 1252, Hex("7ff9")},
      {{"A", T::Autoincremento}, std::int64_t{5}, 1252, Hex("80000005")},
      {{"D", T::Data}, QDate(2024, 2, 29), 1252, Hex("800b4681")},  // day 738945 since 31/12/0000
      {{"H", T::Hora}, QTime(13, 45, 10, 250), 1252, Hex("82f3776a")},
      {{"D", T::Data}, QDate(1, 1, 1), 1252, Hex("80000001")},
      {{"M", T::Moeda}, 12.5, 1252, Hex("c029000000000000")},   // 12.5 is 4029..., sign bit set
      {{"N", T::Numero}, -1.5, 1252, Hex("4007ffffffffffff")},  // -1.5 is bff8..., every bit inverted
      {{"X", T::DataHora},
       QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)),
       1252,
       Hex("c2ccafc1116e0c00")},  // 63082367999000 ms
      {{"N", T::Numero}, 0.0, 1252, Hex("8000000000000000")},
      {{"B", T::Logico}, true, 1252, Hex("81")},
      {{"B", T::Logico}, false, 1252, Hex("80")},
      {{"C", T::Bcd, 2}, TBcdEscrito{"-1.23"}, 1252, Hex("42fffffffffffffffffffffffffffffedc")},
      {{"C", T::Bcd, 2}, TBcdEscrito{"1.23"}, 1252, Hex("c200000000000000000000000000000123")},
      {{"T", T::Alfa, 4}, QString("Ação"), 1252, Hex("41e7e36f")},
      {{"T", T::Alfa, 4}, QString("Ação"), 850, Hex("4187c66f")},
      {{"T", T::Alfa, 4}, QString(), 1252, Hex("00000000")},
      {{"L", T::Longo}, std::monostate{}, 1252, Hex("00000000")},
      {{"N", T::Numero}, std::monostate{}, 1252, Hex("0000000000000000")},
      {{"C", T::Bcd, 2}, std::monostate{}, 1252, QByteArray(17, '\0')},
      {{"X", T::DataHora}, std::monostate{}, 1252, QByteArray(8, '\0')},
      {{"D", T::Data}, QDate(), 1252, Hex("00000000")},
  };
  for (const auto& c : casos) {
    TOpcoesEscrita o;
    o.PaginaCodigo = c.Pagina;
    const QByteArray db = Escreve({c.Campo}, {{c.Valor}}, o);
    EXPECT_EQ(Campo(db, 0, c.Esperado.size()).toHex().toStdString(), c.Esperado.toHex().toStdString())
        << c.Campo.Nome.toStdString();
  }
}

// A keyed table's rows go in key order along the block chain; with the chain out of physical order the
// blocks are linked 1,4,2,3 and the header's first and last block follow the chain, not the file.
TEST_F(EscritorParadox, CadeiaEmOrdemDeChaveForaDaOrdemFisica) {
  TOpcoesEscrita o;
  o.CamposChave = 1;
  o.RegistrosPorBloco = 1;
  o.CadeiaForaDaOrdemFisica = true;
  const QByteArray db =
      Escreve({{"CODIGO", T::Longo}},
              {{std::int64_t{40}}, {std::int64_t{10}}, {std::int64_t{30}}, {std::int64_t{20}}}, o);
  EXPECT_EQ(db[0x04], 0);        // keyed
  EXPECT_EQ(Le16(db, 0x23), 1);  // key fields
  EXPECT_EQ(Le16(db, 0x0C), 4);  // blocks in the file
  EXPECT_EQ(Le16(db, 0x0E), 1);  // first of the chain
  EXPECT_EQ(Le16(db, 0x10), 3);  // last of the chain
  QList<int> cadeia;
  QByteArray codigos;
  int anterior = 0;
  for (int b = Le16(db, 0x0E); b != 0; b = Le16(Bloco(db, b), 0)) {
    EXPECT_EQ(Le16(Bloco(db, b), 2), anterior);
    cadeia << b;
    codigos += Bloco(db, b).mid(6, 4);
    anterior = b;
  }
  EXPECT_EQ(cadeia, QList<int>({1, 4, 2, 3}));
  EXPECT_EQ(codigos.toHex(), QByteArray("8000000a800000148000001e80000028"));
  // the primary index: one entry per data block in chain order, first key, block, records, zero
  const QByteArray px = Le(Caminho("TBPRITE.PX"));
  EXPECT_EQ(px[0x04], 1);
  EXPECT_EQ(Le16(px, 0x00), 10);  // key + 3 shorts
  EXPECT_EQ(Le32(px, 0x06), 4u);  // entries
  EXPECT_EQ(Le16(px, 0x1E), 1);   // root block
  EXPECT_EQ(px.mid(0x800, 6 + 4 * 10).toHex().toStdString(),
            "00000000"
            "1e00"
            "8000000a"
            "8001"
            "8001"
            "8000"
            "80000014"
            "8004"
            "8001"
            "8000"
            "8000001e"
            "8002"
            "8001"
            "8000"
            "80000028"
            "8003"
            "8001"
            "8000");
}

// An encrypted table keeps its value in the extended header; every data block and the whole .MB are
// ciphered, and deciphering gives back the bytes of the same table written in the clear.
TEST_F(EscritorParadox, CriptografiaDecifraDeVolta) {
  const std::vector<TCampoEscrito> campos = {{"CODIGO", T::Longo}, {"OBS", T::Memo, 4}};
  const TLinhas linhas = {{std::int64_t{1}, QString("um texto que passa do campo")},
                          {std::int64_t{2}, QString(3000, u'x')}};
  TOpcoesEscrita o;
  o.RegistrosPorBloco = 1;
  const QByteArray claro = Escreve(campos, linhas, o, "CLARO.DB");
  o.Criptografar = true;
  o.ChaveCriptografia = 0x0A25E09A;
  const QByteArray cifrado = Escreve(campos, linhas, o, "CIFRADO.DB");
  EXPECT_FALSE(QFile::exists(Caminho("CLARO.PX")));  // unkeyed
  EXPECT_FALSE(QFile::exists(Caminho("CIFRADO.PX")));
  EXPECT_EQ(Le32(cifrado, 0x25), 0xFF00FF00u);
  EXPECT_EQ(Le32(cifrado, 0x5C), 0x0A25E09Au);
  EXPECT_EQ(Le32(claro, 0x5C), 0u);
  for (int b = 1; b <= 2; ++b) {
    QByteArray bloco = Bloco(cifrado, b);
    EXPECT_NE(bloco, Bloco(claro, b));
    DecifraBlocoParadox(bloco, o.ChaveCriptografia, b);
    EXPECT_EQ(bloco, Bloco(claro, b)) << b;
  }
  QByteArray mb = Le(Caminho("CIFRADO.MB"));
  const QByteArray mbClaro = Le(Caminho("CLARO.MB"));
  EXPECT_NE(mb, mbClaro);
  DecifraBlobParadox(mb, o.ChaveCriptografia);
  EXPECT_EQ(mb, mbClaro);
}

// The cipher against files Borland's engine wrote: the first 256 bytes of block 1 of a table ciphered
// with 0x0A25E09A hold three records (autoincrement, alpha 30) once deciphered, and a .MB ciphered
// with the same value begins with the blob file's header.
TEST_F(EscritorParadox, DecifraBlocoDoMotorDaBorland) {
  QByteArray pedaco =
      Hex("480d53722b897cda2be2e774002af3f47d08a1d45cd417ce435d74c1684fb07fafb44621b10bebe5db4e9c822ff7ebbcc0"
          "91d7f754"
          "509a9be37e3ce4db69165e83132821b84fff8dfbf52fe6b52dbe4dcd06fe07733ad250431a3e7009a6b5d4ff24af30678d"
          "68eefc9c"
          "334a3ea802828bfbb94a4917ea9eb2d59cee9d13a094141510502ed1b58957992dcecb87fff0aedf59ea9b233b50393139"
          "b14325a2"
          "6260d0b7b20b4dc653623f5250bd1381244f69ec15ba6417399914dae234145c3406158e7e778390f1feba66a15c00ccf2"
          "616cdfe3"
          "cfbb6ed15695cfb0483dd51d93166098d86ca7ee2e17521ab8680e176c161ec1220ed5b2158081fd8a8b29c9");
  ASSERT_EQ(pedaco.size(), 256);
  DecifraBlocoParadox(pedaco, 0x0A25E09A, 1);
  EXPECT_EQ(pedaco.left(6), Hex("000000006600"));  // alone in the chain, last record at 3 * 34
  EXPECT_EQ(pedaco.mid(6, 11), QByteArray("\x80\x00\x00\x01Value 1", 11));
  EXPECT_EQ(pedaco.mid(40, 11), QByteArray("\x80\x00\x00\x02Value 2", 11));
  QByteArray cifrado = pedaco;
  CifraBlocoParadox(cifrado, 0x0A25E09A, 1);
  DecifraBlocoParadox(cifrado, 0x0A25E09A, 1);
  EXPECT_EQ(cifrado, pedaco);
  // the first 256 bytes of a .MB ciphered with the same value: the header block's constants
  QByteArray mb =
      Hex("3d99559ab06ffbc88b7a5273902627af29568a8380970557a9c01f04afc0b065eca65b7077d9e3424bc3d5f427a6f5a307"
          "9834dce93c"
          "de4bd30c3159407ba4bd098970376ab4163746c7471ea7b6ac0790756e65a9a8cf8e87dc1c42ea83eaf8ac3d7c61b1e694"
          "9ed3709845"
          "b787f3308ce29d74bc2d1e1ba8320da600510aa53673a961a3445c4e3b39315bef3d7ef5e1d51c34526606dd089a794c33"
          "4058595191"
          "b84f28089c2ec79acac24cf0842b6c76fcac87c0c98a06850c08e44af697b6627f7b92e83ec98fb7d98afc521b5497970f"
          "991740a57b"
          "eca0e0e84fcf210e4078bf33182ab5cdd2738d37173b9e775d503d7baf962e5563ea59f0c17f9fe7");
  ASSERT_EQ(mb.size(), 256);
  DecifraBlobParadox(mb, 0x0A25E09A);
  EXPECT_EQ(mb.left(20).toHex().toStdString(), "0001000100827302002900001000100010400000");
}

// Memo fields: the text's head in the front of the field, then offset|index, length and modifier. A text
// that fits stays in the record; a short one shares a sub-allocated block (type 3) in 16-byte paragraphs;
// a long one has a block of its own (type 2) with its length and modifier in the block's head.
TEST_F(EscritorParadox, MemosNoRegistroEnoArquivoMb) {
  const QString medio = "Texto do meio, longe de caber";  // 29 bytes
  const QString longo(5000, u'y');
  const QByteArray db = Escreve({{"OBS", T::Memo, 10}}, {{QString("curto")}, {medio}, {longo}, {{}}});
  const QByteArray mb = Le(Caminho("TBPRITE.MB"));
  const auto campo = [&](int registro) { return Bloco(db, 1).mid(6 + registro * 20, 20); };
  EXPECT_EQ(campo(0).toHex(), QByteArray("637572746f0000000000"
                                         "00000000"
                                         "05000000"
                                         "0000"));
  EXPECT_EQ(campo(1).left(10), medio.toLatin1().left(10));
  EXPECT_EQ(Le32(campo(1), 14), 29u);
  EXPECT_EQ(Le16(campo(1), 18), 1);
  const std::uint32_t subalocado = Le32(campo(1), 10);
  ASSERT_EQ(subalocado & 0xFF, 0u);  // first slot
  const int bloco3 = static_cast<int>(subalocado & ~0xFFu);
  EXPECT_EQ(mb[bloco3], 3);
  const QByteArray ponteiro = mb.mid(bloco3 + 12, 5);  // paragraph, length/16+1, modifier, length%16
  EXPECT_EQ(ponteiro.toHex(), QByteArray("150201000d"));
  EXPECT_EQ(mb.mid(bloco3 + 0x150, 29), medio.toLatin1());
  const std::uint32_t sozinho = Le32(campo(2), 10);
  EXPECT_EQ(sozinho & 0xFF, 0xFFu);
  const int bloco2 = static_cast<int>(sozinho & ~0xFFu);
  EXPECT_EQ(mb[bloco2], 2);
  EXPECT_EQ(Le16(mb, bloco2 + 1), 2);  // 4K chunks
  EXPECT_EQ(Le32(mb, bloco2 + 3), 5000u);
  EXPECT_EQ(mb.mid(bloco2 + 9, 5000), longo.toLatin1());
  EXPECT_EQ(campo(3), QByteArray(20, '\0'));
  EXPECT_EQ(mb[0], 0);  // header block
  EXPECT_EQ(mb.size() % 4096, 0);
}

// A value that does not fit its field is refused instead of being written cut or wrapped.
TEST_F(EscritorParadox, ValorQueNaoCabeRecusado) {
  const struct {
    TCampoEscrito Campo;
    TValorEscrito Valor;
  } casos[] = {
      {{"T", T::Alfa, 3}, QString("quatro")},
      {{"S", T::Curto}, std::int64_t{40000}},
      {{"L", T::Longo}, QString("1")},
      {{"C", T::Bcd, 1}, TBcdEscrito{"1.25"}},
  };
  for (const auto& c : casos)
    EXPECT_THROW(EscreveTabelaParadox(Caminho("X.DB"), {c.Campo}, {{c.Valor}}), std::invalid_argument)
        << c.Campo.Nome.toStdString();
}

// The helpers of broken files touch exactly the place asked for.
TEST_F(EscritorParadox, ArquivoEstragadoDeProposito) {
  TOpcoesEscrita o;
  o.RegistrosPorBloco = 1;
  Escreve({{"CODIGO", T::Longo}}, {{std::int64_t{1}}, {std::int64_t{2}}}, o);
  const QString db = Caminho("TBPRITE.DB");
  EXPECT_EQ(PosicaoBlocoParadox(db, 2), 0x800 + 2048);
  SobrescreveBytes(db, PosicaoBlocoParadox(db, 1), Hex("0900"));  // block 1 chained to a missing block 9
  SobrescreveBytes(db, 0x06, Hex("e8030000"));                    // 1000 records declared
  TruncaArquivo(db, PosicaoBlocoParadox(db, 2) + 100);            // block 2 cut short
  const QByteArray estragado = Le(db);
  EXPECT_EQ(estragado.size(), 0x800 + 2048 + 100);
  EXPECT_EQ(Le32(estragado, 0x06), 1000u);
  EXPECT_EQ(Le16(Bloco(estragado, 1), 0), 9);
  EXPECT_EQ(Le16(Bloco(estragado, 1), 2), 0);
  EXPECT_EQ(Bloco(estragado, 1).mid(6, 4), Hex("80000001"));
}
