/*
 * Writes Paradox tables for tests. EscreveTabelaParadox validates the options, places each field
 * at a fixed offset of the record, sorts rows by the key fields, fills data blocks in chain order
 * with PoeValor's encodings and writes the header and blocks to the .DB file. Memo text longer
 * than its head in the record goes into a TArquivoBlob that becomes the .MB file, and a keyed
 * table that is not ciphered also gets a one-level .PX index. The cipher wrappers hand over to the
 * reader library's routines, while PosicaoBlocoParadox, SobrescreveBytes and TruncaArquivo let
 * tests alter a written file at block positions.
 */
#include "uEscritorParadox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "uCriptografiaParadox.h"
#include "uPaginaCodigoParadox.h"

namespace {

// ---- cipher -----------------------------------------------------------------------------------------

void ExigePedacos(const QByteArray& dados) {
  // The cipher routines work in 256-byte chunks, so any other length is refused before the buffer
  // is touched.
  if (dados.size() % 256 != 0) throw std::invalid_argument("a ciphered block is made of 256-byte chunks");
}

unsigned char* Bytes(QByteArray& dados) { return reinterpret_cast<unsigned char*>(dados.data()); }

// ---- bytes ------------------------------------------------------------------------------------------

void PoeLe16(QByteArray& b, int pos, std::uint32_t v) {
  // Little-endian: 0x1234 at pos becomes the bytes 34 12.
  b[pos] = static_cast<char>(v & 0xFF);
  b[pos + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void PoeLe32(QByteArray& b, int pos, std::uint32_t v) {
  // Low half first, so 0x12345678 becomes 78 56 34 12.
  PoeLe16(b, pos, v & 0xFFFF);
  PoeLe16(b, pos + 2, v >> 16);
}

void PoeBe(char* p, std::uint64_t v, int bytes) {
  // Fills from the last byte backwards: 0x0102 over 2 bytes gives 01 02, and bits beyond the byte
  // count are dropped.
  for (int i = bytes - 1; i >= 0; --i, v >>= 8) p[i] = static_cast<char>(v & 0xFF);
}

// ---- text -------------------------------------------------------------------------------------------

QByteArray Codifica(const QString& texto, int pagina) { return TPaginaCodigoParadox(pagina).Codifica(texto); }

// ---- fields -----------------------------------------------------------------------------------------

constexpr int DiaZeroJuliano = 1721425;  // Julian day of 31/12/0000: day 1 is 01/01/0001
constexpr int TamanhoPonteiroBlob = 10;  // offset|index, length, modifier at the end of a memo field

std::uint8_t CodigoTipo(TTipoParadoxEscrito tipo) {
  switch (tipo) {
    case TTipoParadoxEscrito::Alfa:
      return 0x01;
    case TTipoParadoxEscrito::Data:
      return 0x02;
    case TTipoParadoxEscrito::Curto:
      return 0x03;
    case TTipoParadoxEscrito::Longo:
      return 0x04;
    case TTipoParadoxEscrito::Moeda:
      return 0x05;
    case TTipoParadoxEscrito::Numero:
      return 0x06;
    case TTipoParadoxEscrito::Logico:
      return 0x09;
    case TTipoParadoxEscrito::Memo:
      return 0x0C;
    case TTipoParadoxEscrito::MemoFormatado:
      return 0x0E;
    case TTipoParadoxEscrito::Hora:
      return 0x14;
    case TTipoParadoxEscrito::DataHora:
      return 0x15;
    case TTipoParadoxEscrito::Autoincremento:
      return 0x16;
    case TTipoParadoxEscrito::Bcd:
      return 0x17;
  }
  return 0;
}

bool EhMemo(TTipoParadoxEscrito tipo) {
  return tipo == TTipoParadoxEscrito::Memo || tipo == TTipoParadoxEscrito::MemoFormatado;
}

// A memo with no positive size keeps a 10-byte head in the record.
int TamanhoTextoMemo(const TCampoEscrito& campo) { return campo.Tamanho > 0 ? campo.Tamanho : 10; }

// Bytes the field takes in a record.
int TamanhoNoRegistro(const TCampoEscrito& campo) {
  switch (campo.Tipo) {
    case TTipoParadoxEscrito::Alfa:
      return campo.Tamanho;
    case TTipoParadoxEscrito::Curto:
      return 2;
    case TTipoParadoxEscrito::Logico:
      return 1;
    case TTipoParadoxEscrito::Data:
    case TTipoParadoxEscrito::Longo:
    case TTipoParadoxEscrito::Hora:
    case TTipoParadoxEscrito::Autoincremento:
      return 4;
    case TTipoParadoxEscrito::Moeda:
    case TTipoParadoxEscrito::Numero:
    case TTipoParadoxEscrito::DataHora:
      return 8;
    case TTipoParadoxEscrito::Bcd:
      return 17;
    case TTipoParadoxEscrito::Memo:
    case TTipoParadoxEscrito::MemoFormatado:
      // A memo takes its head plus the 10-byte blob pointer, so a memo of size 20 takes 30 bytes.
      return TamanhoTextoMemo(campo) + TamanhoPonteiroBlob;
  }
  return 0;
}

// The size byte of the field array: BCD keeps its decimals there.
int TamanhoNoCabecalho(const TCampoEscrito& campo) {
  // A BCD field with 2 decimals writes 2 here although it takes 17 bytes in the record.
  return campo.Tipo == TTipoParadoxEscrito::Bcd ? campo.Tamanho : TamanhoNoRegistro(campo);
}

void ValidaCampo(const TCampoEscrito& campo) {
  const auto falha = [&](const char* motivo) {
    throw std::invalid_argument("field " + campo.Nome.toStdString() + ": " + motivo);
  };
  // Only alpha, memo and BCD sizes are checked, since the other types ignore Tamanho when the
  // record is laid out.
  if (campo.Nome.isEmpty()) falha("no name");
  if (campo.Tipo == TTipoParadoxEscrito::Alfa && (campo.Tamanho < 1 || campo.Tamanho > 255))
    falha("alpha length out of 1..255");
  if (EhMemo(campo.Tipo) && campo.Tamanho > 240) falha("memo text in the record out of 1..240");
  if (campo.Tipo == TTipoParadoxEscrito::Bcd && (campo.Tamanho < 0 || campo.Tamanho > 32))
    falha("BCD decimals out of 0..32");
}

[[noreturn]] void ValorNaoCabe(const TCampoEscrito& campo, const char* motivo) {
  throw std::invalid_argument("value of " + campo.Nome.toStdString() + ": " + motivo);
}

std::int64_t Inteiro(const TCampoEscrito& campo, const TValorEscrito& valor) {
  // Integer fields take only std::int64_t; a double is refused rather than rounded.
  if (const auto* i = std::get_if<std::int64_t>(&valor)) return *i;
  ValorNaoCabe(campo, "an integer field takes std::int64_t");
}

double Real(const TCampoEscrito& campo, const TValorEscrito& valor) {
  if (const auto* d = std::get_if<double>(&valor)) return *d;
  // Number fields also take integers, converted to double.
  if (const auto* i = std::get_if<std::int64_t>(&valor)) return static_cast<double>(*i);
  ValorNaoCabe(campo, "a number field takes double or std::int64_t");
}

template <typename T>
const T& Exige(const TCampoEscrito& campo, const TValorEscrito& valor, const char* motivo) {
  if (const auto* v = std::get_if<T>(&valor)) return *v;
  ValorNaoCabe(campo, motivo);
}

// Signed integers: two's complement big-endian with the sign bit flipped, so that bytes sort as numbers.
void PoeInteiro(char* p, std::int64_t v, int bytes, const TCampoEscrito& campo) {
  // For 2 bytes limite is 0x8000: 1 becomes 0x8001 (80 01) and -1 becomes 0x7FFF (7F FF), so byte
  // order follows numeric order.
  const std::int64_t limite = std::int64_t{1} << (bytes * 8 - 1);
  // the most negative value is all zeros once flipped, which is NULL
  if (v <= -limite || v >= limite) ValorNaoCabe(campo, "integer out of range");
  PoeBe(p, static_cast<std::uint64_t>(v) ^ static_cast<std::uint64_t>(limite), bytes);
}

// Doubles: big-endian; a positive value gets its sign bit set, a negative one has every bit inverted.
void PoeDouble(char* p, double v) {
  if (v == 0.0) v = 0.0;  // -0.0 as +0.0
  auto bits = std::bit_cast<std::uint64_t>(v);
  // 1.0 (3FF0...) gains the top bit and becomes BFF0..., while -1.0 (BFF0...) is inverted to 400F
  // FFFF..., so every negative sorts below every positive bytewise.
  bits = (bits >> 63) ? ~bits : (bits | (std::uint64_t{1} << 63));
  PoeBe(p, bits, 8);
}

std::int64_t DiasParadox(const QDate& data) { return data.toJulianDay() - DiaZeroJuliano; }

// BCD: byte 0 is the sign (0xC0 positive, 0x40 negative) with the decimals in its low bits; then 32
// digits, one a nibble, integer part right-aligned before the decimals; a negative value has every
// digit nibble inverted.
void PoeBcd(char* p, const QString& texto, const TCampoEscrito& campo) {
  QString t = texto.trimmed();
  // A leading sign is removed and remembered; the digits are then split at the first point.
  bool negativo = t.startsWith(u'-');
  if (negativo || t.startsWith(u'+')) t.remove(0, 1);
  const auto ponto = t.indexOf(u'.');
  const QString inteira = ponto < 0 ? t : t.left(ponto);
  QString decimais = ponto < 0 ? QString() : t.mid(ponto + 1);
  const int casas = campo.Tamanho;
  // Too many decimals is an error, while fewer are padded: "-12.5" in a 2-decimal field gives
  // integer "12" and decimals "50".
  if (decimais.size() > casas) ValorNaoCabe(campo, "more decimals than the field keeps");
  decimais = decimais.leftJustified(casas, u'0');
  if (inteira.size() > 32 - casas) ValorNaoCabe(campo, "too many digits");
  // The integer part is padded on the left to 32 - casas digits before the decimals, so "-12.5"
  // with 2 decimals ends in ...001250.
  const QString digitos = inteira.rightJustified(32 - casas, u'0') + decimais;
  std::array<std::uint8_t, 34> nibbles{};
  bool zero = true;
  for (int i = 0; i < 32; ++i) {
    const QChar c = digitos[i];
    // Any non-digit, such as a second point or a stray sign, is refused here.
    if (!c.isDigit()) ValorNaoCabe(campo, "BCD text is not a decimal number");
    nibbles[i + 2] = static_cast<std::uint8_t>(c.digitValue());
    zero = zero && nibbles[i + 2] == 0;
  }
  // Minus zero is written as plain zero, so "-0.00" gets the positive sign byte.
  negativo = negativo && !zero;
  for (int i = 2; i < 34; ++i)
    if (negativo) nibbles[i] ^= 0x0F;
  // For "-12.5" with 2 decimals the sign byte is 0x40 | 2 = 0x42, and each digit nibble was
  // inverted, 1 to E and 2 to D.
  p[0] = static_cast<char>((negativo ? 0x40 : 0xC0) | casas);
  // Slots 0 and 1 of nibbles are never filled; byte i takes slots 2i and 2i+1, so the 16 bytes
  // after the sign hold the 32 digits two per byte.
  for (int i = 1; i < 17; ++i) p[i] = static_cast<char>((nibbles[2 * i] << 4) | nibbles[2 * i + 1]);
}

// ---- blob file --------------------------------------------------------------------------------------

constexpr int BlocoBlob = 4096;
constexpr int CabecalhoSubalocado = 12;  // type, chunks, 9 bytes unused, then 64 pointers of 5 bytes
constexpr int PonteirosSubalocados = 64;
// With a 12-byte header and 64 five-byte pointers the data starts at paragraph (12 + 320 + 15) /
// 16 = 21, offset 336 in the block.
constexpr int PrimeiroParagrafo = (CabecalhoSubalocado + PonteirosSubalocados * 5 + 15) / 16;
constexpr int LimiteSubalocado = 2048;  // smaller blobs share a block (subthreshold of the header)

// The .MB file: a header block, then blocks of type 3 holding several small blobs in 16-byte paragraphs
// and blocks of type 2 holding one blob each.
class TArquivoBlob {
 public:
  // The file starts as one zeroed 4096-byte header block and only whole 4096-byte blocks are
  // appended, so every blob offset is a multiple of 4096.
  TArquivoBlob() : FDados(BlocoBlob, '\0') {
    FDados[0] = 0;           // header block
    PoeLe16(FDados, 1, 1);   // its size in 4K chunks
    PoeLe16(FDados, 3, 1);   // modification count
    FDados[5] = char(0x82);  // constants Borland's engine writes
    FDados[6] = char(0x73);
    FDados[7] = char(0x02);
    FDados[9] = char(0x29);
    PoeLe16(FDados, 0x0B, BlocoBlob);  // base size
    PoeLe16(FDados, 0x0D, BlocoBlob);  // sub-allocated block size
    FDados[0x0F] = 0x10;               // paragraph size
    PoeLe16(FDados, 0x10, PonteirosSubalocados);
    PoeLe16(FDados, 0x12, LimiteSubalocado);
  }

  // Stores one blob; returns the offset|index the record's pointer keeps.
  std::uint32_t Guarda(const QByteArray& blob) {
    // Blobs under 2048 bytes share type-3 blocks; larger ones get whole type-2 blocks of their
    // own.
    return blob.size() < LimiteSubalocado ? GuardaSubalocado(blob) : GuardaSozinho(blob);
  }

  const QByteArray& Dados() const { return FDados; }

 private:
  std::uint32_t GuardaSozinho(const QByteArray& blob) {
    const int inicio = FDados.size();
    // The 9 bytes of block header count too: a 5000-byte blob needs (5000 + 9 + 4095) / 4096 = 2
    // blocks.
    const int blocos = (blob.size() + 9 + BlocoBlob - 1) / BlocoBlob;
    FDados.append(QByteArray(blocos * BlocoBlob, '\0'));
    FDados[inicio] = 2;
    PoeLe16(FDados, inicio + 1, blocos);
    PoeLe32(FDados, inicio + 3, blob.size());
    PoeLe16(FDados, inicio + 7, 1);  // modifier
    std::memcpy(FDados.data() + inicio + 9, blob.constData(), blob.size());
    // The block offset is a multiple of 4096, so its low byte is free; 0xFF there marks a blob
    // that owns its blocks.
    return static_cast<std::uint32_t>(inicio) | 0xFF;
  }

  std::uint32_t GuardaSubalocado(const QByteArray& blob) {
    const int paragrafos = (blob.size() + 15) / 16;
    // A new type-3 block opens for the first small blob, when all 64 pointers are used, or when
    // the blob's paragraphs would run past the block's 256.
    if (FSubalocado < 0 || FProximoIndice == PonteirosSubalocados ||
        FProximoParagrafo + paragrafos > BlocoBlob / 16) {
      FSubalocado = FDados.size();
      FDados.append(QByteArray(BlocoBlob, '\0'));
      FDados[FSubalocado] = 3;
      PoeLe16(FDados, FSubalocado + 1, 1);
      FProximoIndice = 0;
      FProximoParagrafo = PrimeiroParagrafo;
    }
    const int indice = FProximoIndice++;
    const int ponteiro = FSubalocado + CabecalhoSubalocado + indice * 5;
    FDados[ponteiro] = static_cast<char>(FProximoParagrafo);
    // The pointer keeps the start paragraph, size / 16 + 1 and size % 16: a 100-byte blob gets 7
    // and 4 and takes 7 paragraphs.
    FDados[ponteiro + 1] = static_cast<char>(blob.size() / 16 + 1);
    PoeLe16(FDados, ponteiro + 2, 1);  // modifier
    FDados[ponteiro + 4] = static_cast<char>(blob.size() % 16);
    std::memcpy(FDados.data() + FSubalocado + FProximoParagrafo * 16, blob.constData(), blob.size());
    FProximoParagrafo += paragrafos;
    // The index is at most 63, so it fits the offset's free low byte.
    return static_cast<std::uint32_t>(FSubalocado) | static_cast<std::uint32_t>(indice);
  }

  QByteArray FDados;
  int FSubalocado = -1;
  int FProximoIndice = 0;
  int FProximoParagrafo = 0;
};

// A memo field: the text's head in the front of the field, then the pointer into the .MB (offset|index,
// length, modifier). A text that fits in the head stays in the record alone.
void PoeMemo(char* p, const TCampoEscrito& campo, const QString& texto, int pagina, TArquivoBlob& blob) {
  const QByteArray bytes = Codifica(texto, pagina);
  const int cabe = TamanhoTextoMemo(campo);
  // The head always keeps the first bytes of the encoded text, cut to the head size.
  std::memcpy(p, bytes.constData(), std::min<int>(cabe, bytes.size()));
  QByteArray ponteiro(TamanhoPonteiroBlob, '\0');
  // Only a text longer than the head goes to the .MB file, and then whole, head included, with the
  // pointer's modifier set to 1.
  if (bytes.size() > cabe) {
    PoeLe32(ponteiro, 0, blob.Guarda(bytes));
    PoeLe16(ponteiro, 8, 1);
  }
  // The full encoded length is written even when the text fits the head and no blob exists.
  PoeLe32(ponteiro, 4, bytes.size());
  std::memcpy(p + cabe, ponteiro.constData(), TamanhoPonteiroBlob);
}

struct TContexto {
  int Pagina;
  TArquivoBlob* Blob;
  // The highest autoincrement value written so far, which the header later stores.
  std::int64_t UltimoAutoincremento = 0;
};

// std::monostate, and an invalid date or time as a test may pass for "no value".
bool EhNulo(const TValorEscrito& valor) {
  if (std::holds_alternative<std::monostate>(valor)) return true;
  if (const auto* d = std::get_if<QDate>(&valor)) return !d->isValid();
  if (const auto* h = std::get_if<QTime>(&valor)) return !h->isValid();
  if (const auto* dh = std::get_if<QDateTime>(&valor)) return !dh->isValid();
  return false;
}

void PoeValor(char* p, const TCampoEscrito& campo, const TValorEscrito& valor, TContexto& contexto) {
  // A NULL of any type leaves its bytes zero, which is why PoeInteiro refuses the one value that
  // would encode as all zeros.
  if (EhNulo(valor)) return;  // NULL: the bytes stay zero
  switch (campo.Tipo) {
    case TTipoParadoxEscrito::Alfa: {
      const QByteArray bytes = Codifica(Exige<QString>(campo, valor, "alpha takes QString"), contexto.Pagina);
      // The limit applies to the bytes encoded in the code page, not to QString characters.
      if (bytes.size() > campo.Tamanho) ValorNaoCabe(campo, "text longer than the field");
      std::memcpy(p, bytes.constData(), bytes.size());
      return;
    }
    case TTipoParadoxEscrito::Data:
      return PoeInteiro(p, DiasParadox(Exige<QDate>(campo, valor, "date takes QDate")), 4, campo);
    case TTipoParadoxEscrito::Curto:
      return PoeInteiro(p, Inteiro(campo, valor), 2, campo);
    case TTipoParadoxEscrito::Longo:
      return PoeInteiro(p, Inteiro(campo, valor), 4, campo);
    case TTipoParadoxEscrito::Autoincremento:
      // The header's autoincrement counter becomes the highest value written, whatever the row
      // order.
      contexto.UltimoAutoincremento = std::max(contexto.UltimoAutoincremento, Inteiro(campo, valor));
      return PoeInteiro(p, Inteiro(campo, valor), 4, campo);
    case TTipoParadoxEscrito::Moeda:
    case TTipoParadoxEscrito::Numero:
      return PoeDouble(p, Real(campo, valor));
    case TTipoParadoxEscrito::Logico:
      // All-zero bytes would read as NULL, so false is 0x80 and true is 0x81.
      p[0] = Exige<bool>(campo, valor, "logical takes bool") ? char(0x81) : char(0x80);
      return;
    case TTipoParadoxEscrito::Hora:
      // A time is stored as milliseconds since midnight in a 4-byte integer.
      return PoeInteiro(p, Exige<QTime>(campo, valor, "time takes QTime").msecsSinceStartOfDay(), 4, campo);
    case TTipoParadoxEscrito::DataHora: {
      const QDateTime& dh = Exige<QDateTime>(campo, valor, "timestamp takes QDateTime");
      // A timestamp counts milliseconds from the base day as a sortable double: 01/01/0001 at
      // 00:00:01 gives 86400000 + 1000 = 86401000.
      return PoeDouble(
          p, static_cast<double>(DiasParadox(dh.date())) * 86400000.0 + dh.time().msecsSinceStartOfDay());
    }
    case TTipoParadoxEscrito::Bcd:
      // An integer given to a BCD field goes through its decimal text, so 42 is written as "42".
      if (const auto* i = std::get_if<std::int64_t>(&valor)) return PoeBcd(p, QString::number(*i), campo);
      return PoeBcd(p, Exige<TBcdEscrito>(campo, valor, "BCD takes TBcdEscrito").Texto, campo);
    case TTipoParadoxEscrito::Memo:
    case TTipoParadoxEscrito::MemoFormatado:
      return PoeMemo(p, campo, Exige<QString>(campo, valor, "memo takes QString"), contexto.Pagina,
                     *contexto.Blob);
  }
}

// ---- order of a keyed table -------------------------------------------------------------------------

int ComparaValores(const TValorEscrito& a, const TValorEscrito& b) {
  // Values holding different alternatives order by their index in the variant.
  if (a.index() != b.index()) return a.index() < b.index() ? -1 : 1;  // NULL first
  return std::visit(
      [&](const auto& x) -> int {
        using T = std::decay_t<decltype(x)>;
        const T& y = std::get<T>(b);
        if constexpr (std::is_same_v<T, std::monostate>) {
          return 0;
        } else if constexpr (std::is_same_v<T, QString>) {
          // QString::compare orders by UTF-16 code units, with no locale.
          return x.compare(y);
        } else if constexpr (std::is_same_v<T, TBcdEscrito>) {
          // BCD texts compare by numeric value, so "2" sorts before "10".
          const double dx = x.Texto.toDouble(), dy = y.Texto.toDouble();
          return dx < dy ? -1 : (dy < dx ? 1 : 0);
        } else {
          return x < y ? -1 : (y < x ? 1 : 0);
        }
      },
      a);
}

std::vector<std::vector<TValorEscrito>> OrdenaPelaChave(std::vector<std::vector<TValorEscrito>> linhas,
                                                        int camposChave) {
  // stable_sort keeps rows with equal keys in the order given, and only the first camposChave
  // values are compared.
  std::stable_sort(linhas.begin(), linhas.end(), [&](const auto& a, const auto& b) {
    for (int i = 0; i < camposChave; ++i) {
      const int c = ComparaValores(a[i], b[i]);
      if (c != 0) return c < 0;
    }
    return false;
  });
  return linhas;
}

// Physical block numbers in chain order.
std::vector<int> OrdemDaCadeia(int blocos, bool foraDaOrdem) {
  std::vector<int> ordem;
  for (int i = 1; i <= blocos; ++i) ordem.push_back(i);
  if (foraDaOrdem && blocos == 2) std::swap(ordem[0], ordem[1]);
  // Out of order, 2 blocks chain as 2, 1 and 4 blocks as 1, 4, 2, 3: the last block moves right
  // after the first.
  if (foraDaOrdem && blocos > 2) std::rotate(ordem.begin() + 1, ordem.end() - 1, ordem.end());
  return ordem;
}

// ---- header -----------------------------------------------------------------------------------------

int ByteDeVersao(int versao) {
  switch (versao) {
    case 30:
      return 0x03;
    case 35:
      return 0x04;
    case 40:
      return 0x09;
    case 50:
      return 0x0B;
    case 70:
      return 0x0C;
  }
  // Any other version is an error; EscreveTabelaParadox calls this first to validate.
  throw std::invalid_argument("Paradox version must be 30, 35, 40, 50 or 70");
}

struct TFormaTabela {
  int TamanhoRegistro = 0;
  int TamanhoCabecalho = 0;
  int Registros = 0;
  std::vector<int> Cadeia;
  std::int64_t UltimoAutoincremento = 0;
};

QByteArray Cabecalho(const QString& nomeTabela, const std::vector<TCampoEscrito>& campos,
                     const TOpcoesEscrita& opcoes, const TFormaTabela& forma) {
  // From version 4.0 the field array starts after an extended header, at 0x78 instead of 0x58.
  const bool estendido = opcoes.Versao >= 40;
  const int inicioCampos = estendido ? 0x78 : 0x58;
  // Room for the table name: 261 bytes from version 7.0, 79 before.
  const int tamanhoNome = opcoes.Versao >= 70 ? 261 : 79;
  const int numCampos = static_cast<int>(campos.size());
  QByteArray nomes;
  for (const auto& campo : campos) nomes += Codifica(campo.Nome, opcoes.PaginaCodigo) + '\0';
  const QByteArray ordenacao("ascii\0", 6);

  QByteArray cauda;  // from the field array to the sort order name
  for (const auto& campo : campos) {
    cauda += static_cast<char>(CodigoTipo(campo.Tipo));
    cauda += static_cast<char>(TamanhoNoCabecalho(campo));
  }
  cauda += QByteArray(4 + 4 * numCampos, '\0');  // pointers the engine keeps in memory only
  // The name is cut to leave a terminating zero and padded with zeros to the full room.
  cauda += Codifica(nomeTabela, opcoes.PaginaCodigo).left(tamanhoNome - 1).leftJustified(tamanhoNome, '\0');
  cauda += nomes;
  for (int i = 1; i <= numCampos; ++i) {  // field numbers, 16-bit
    cauda += static_cast<char>(i & 0xFF);
    cauda += static_cast<char>(i >> 8);
  }
  cauda += ordenacao;
  const int tamanhoReal = inicioCampos + cauda.size();
  // The room comes from TamanhoDoCabecalho's count in QString characters; this catches an encoding
  // that makes the real header larger.
  if (tamanhoReal > forma.TamanhoCabecalho) throw std::logic_error("header larger than its room");

  QByteArray h(forma.TamanhoCabecalho, '\0');
  const int blocos = static_cast<int>(forma.Cadeia.size());
  const bool chave = opcoes.CamposChave > 0;
  PoeLe16(h, 0x00, forma.TamanhoRegistro);
  PoeLe16(h, 0x02, forma.TamanhoCabecalho);
  h[0x04] = chave ? 0 : 2;  // keyed .DB / unkeyed .DB
  h[0x05] = static_cast<char>(opcoes.TamanhoBloco / 1024);
  PoeLe32(h, 0x06, forma.Registros);
  // The written blocks fill the file exactly, so the next block to use and the block count both
  // equal the chain length.
  PoeLe16(h, 0x0A, blocos);  // next block to use
  PoeLe16(h, 0x0C, blocos);  // blocks in the file
  // An empty table has no blocks and writes 0 for its first and last block.
  PoeLe16(h, 0x0E, blocos ? forma.Cadeia.front() : 0);
  PoeLe16(h, 0x10, blocos ? forma.Cadeia.back() : 0);
  PoeLe16(h, 0x21, numCampos);
  PoeLe16(h, 0x23, opcoes.CamposChave);
  const std::uint32_t chaveCripto = opcoes.Criptografar ? opcoes.ChaveCriptografia : 0;
  // from 4.0 on the value moved to the extended header and this one holds a marker
  PoeLe32(h, 0x25, estendido ? 0xFF00FF00u : chaveCripto);
  h[0x39] = static_cast<char>(ByteDeVersao(opcoes.Versao));
  PoeLe16(h, 0x3A, blocos);
  h[0x3E] = 0x1F;
  h[0x3F] = 0x0F;
  // Only the low 32 bits of the highest autoincrement are kept.
  PoeLe32(h, 0x49, static_cast<std::uint32_t>(forma.UltimoAutoincremento));
  PoeLe16(h, 0x51, tamanhoReal);
  h[0x56] = 0x20;
  if (estendido) {
    const int versao = 0x0100 | ByteDeVersao(opcoes.Versao);
    PoeLe16(h, 0x58, versao);
    PoeLe16(h, 0x5A, versao);
    PoeLe32(h, 0x5C, chaveCripto);
    PoeLe16(h, 0x64, numCampos + 1);
    PoeLe16(h, 0x66, 0x20 + numCampos * 6 + 4 + tamanhoNome + nomes.size());
    PoeLe16(h, 0x6A, opcoes.PaginaCodigo);
    h[0x6C] = 1;
    h[0x6D] = 1;
    PoeLe16(h, 0x6E, 0x18 + numCampos * 8 + 4 + tamanhoNome + nomes.size() + 8);
    PoeLe16(h, 0x70, 1);
  }
  std::memcpy(h.data() + inicioCampos, cauda.constData(), cauda.size());
  return h;
}

// The primary index of a keyed table, one level: a header (no extended part) with the key fields, then
// one block with an entry per data block in chain order: the key of the block's first record, the
// block's number, its record count and a zero, each short big-endian with the sign bit flipped.
// Empty when the entries do not fit one block (deeper indexes are not written).
QByteArray IndicePrimario(const QString& nomeIndice, const std::vector<TCampoEscrito>& campos,
                          const TOpcoesEscrita& opcoes, const std::vector<QByteArray>& chaves,
                          const std::vector<int>& cadeia, const std::vector<int>& registros) {
  int tamanhoChave = 0;
  for (int i = 0; i < opcoes.CamposChave; ++i) tamanhoChave += TamanhoNoRegistro(campos[i]);
  const int tamanhoRegistro = tamanhoChave + 6;
  const int entradas = static_cast<int>(cadeia.size());
  // Each entry takes the key bytes plus 6, and the block keeps 6 bytes of its own header, so a
  // 2048-byte block with a 4-byte key holds 204 entries.
  if (entradas * tamanhoRegistro > opcoes.TamanhoBloco - 6) return {};
  const int tamanhoNome = opcoes.Versao >= 70 ? 261 : 79;
  const int tamanhoReal = 0x58 + opcoes.CamposChave * 2 + 4 + tamanhoNome;
  // The header is rounded up to a multiple of 2 KB: version 50 with one key field gives 0x58 + 2 +
  // 4 + 79 = 173, so 2048.
  const int tamanhoCabecalho = (tamanhoReal + 0x7FF) / 0x800 * 0x800;
  const int blocos = entradas > 0 ? 1 : 0;

  QByteArray h(tamanhoCabecalho, '\0');
  PoeLe16(h, 0x00, tamanhoRegistro);
  PoeLe16(h, 0x02, tamanhoCabecalho);
  h[0x04] = 1;  // primary index
  h[0x05] = static_cast<char>(opcoes.TamanhoBloco / 1024);
  PoeLe32(h, 0x06, entradas);
  PoeLe16(h, 0x0A, blocos);
  PoeLe16(h, 0x0C, blocos);
  PoeLe16(h, 0x0E, blocos);
  PoeLe16(h, 0x10, blocos);
  PoeLe16(h, 0x1E, blocos);             // root block
  h[0x20] = static_cast<char>(blocos);  // levels
  PoeLe16(h, 0x21, opcoes.CamposChave);
  h[0x39] = static_cast<char>(ByteDeVersao(opcoes.Versao));
  PoeLe16(h, 0x3A, blocos);
  PoeLe16(h, 0x51, tamanhoReal);
  for (int i = 0; i < opcoes.CamposChave; ++i) {
    h[0x58 + i * 2] = static_cast<char>(CodigoTipo(campos[i].Tipo));
    h[0x58 + i * 2 + 1] = static_cast<char>(TamanhoNoCabecalho(campos[i]));
  }
  const QByteArray nome = Codifica(nomeIndice, opcoes.PaginaCodigo).left(tamanhoNome - 1);
  std::memcpy(h.data() + 0x58 + opcoes.CamposChave * 2 + 4, nome.constData(), nome.size());
  if (entradas == 0) return h;

  QByteArray bloco(opcoes.TamanhoBloco, '\0');
  PoeLe16(bloco, 4, (entradas - 1) * tamanhoRegistro);
  for (int i = 0; i < entradas; ++i) {
    char* entrada = bloco.data() + 6 + i * tamanhoRegistro;
    // The key is taken from the front of the block's first record, which holds because the key
    // fields are the first fields.
    std::memcpy(entrada, chaves[i].constData(), tamanhoChave);
    // Block number 1 becomes 80 01, and a count of 10 records becomes 80 0A.
    PoeBe(entrada + tamanhoChave, static_cast<std::uint16_t>(cadeia[i]) ^ 0x8000u, 2);
    PoeBe(entrada + tamanhoChave + 2, static_cast<std::uint16_t>(registros[i]) ^ 0x8000u, 2);
    PoeBe(entrada + tamanhoChave + 4, 0x8000u, 2);
  }
  return h + bloco;
}

int TamanhoDoCabecalho(const std::vector<TCampoEscrito>& campos, const TOpcoesEscrita& opcoes) {
  int tamanho = (opcoes.Versao >= 40 ? 0x78 : 0x58) + 4 + (opcoes.Versao >= 70 ? 261 : 79) + 6;
  // Per field: 2 for type and size, 4 for the pointer, 2 for the field number, then the name and
  // its zero, counted in QString characters.
  for (const auto& campo : campos) tamanho += 2 + 4 + 2 + static_cast<int>(campo.Nome.size()) + 1;
  // Version 70 with three 5-character names: 0x78 + 4 + 261 + 6 = 391, plus 3 × 14 = 433, rounded
  // up to 2048.
  return (tamanho + 0x7FF) / 0x800 * 0x800;
}

void GravaArquivo(const QString& caminho, const QByteArray& dados) {
  QFile f(caminho);
  // Any existing file is truncated, and a short write throws just like a failed open.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size())
    throw std::runtime_error("cannot write " + caminho.toStdString());
}

}  // namespace

// The cipher is the reader library's own, both ways: ciphered test tables read back only if it is right,
// and the writer's tests hold it to blocks that Borland's engine ciphered.
void CifraBlocoParadox(QByteArray& bloco, std::uint32_t chave, int numeroBloco) {
  ExigePedacos(bloco);
  TCriptografiaParadox::CifraBlocoDados(Bytes(bloco), static_cast<std::size_t>(bloco.size()), chave,
                                        static_cast<unsigned>(numeroBloco));
}

void DecifraBlocoParadox(QByteArray& bloco, std::uint32_t chave, int numeroBloco) {
  ExigePedacos(bloco);
  TCriptografiaParadox::DecifraBlocoDados(Bytes(bloco), static_cast<std::size_t>(bloco.size()), chave,
                                          static_cast<unsigned>(numeroBloco));
}

void CifraBlobParadox(QByteArray& arquivoMb, std::uint32_t chave) {
  ExigePedacos(arquivoMb);
  TCriptografiaParadox::CifraTrechoBlob(Bytes(arquivoMb), static_cast<std::size_t>(arquivoMb.size()), chave);
}

void DecifraBlobParadox(QByteArray& arquivoMb, std::uint32_t chave) {
  ExigePedacos(arquivoMb);
  TCriptografiaParadox::DecifraTrechoBlob(Bytes(arquivoMb), static_cast<std::size_t>(arquivoMb.size()),
                                          chave);
}

void EscreveTabelaParadox(const QString& arquivoDb, const std::vector<TCampoEscrito>& campos,
                          const std::vector<std::vector<TValorEscrito>>& linhas,
                          const TOpcoesEscrita& opcoes) {
  // Called only for its throw, so an unknown version fails before any other check.
  ByteDeVersao(opcoes.Versao);
  if (opcoes.PaginaCodigo != 850 && opcoes.PaginaCodigo != 1252)
    throw std::invalid_argument("code page must be 850 or 1252");
  if (opcoes.TamanhoBloco % 1024 != 0 || opcoes.TamanhoBloco < 1024 || opcoes.TamanhoBloco > 32 * 1024)
    throw std::invalid_argument("block size must be 1024 * n, n in 1..32");
  if (campos.empty() || opcoes.CamposChave < 0 || opcoes.CamposChave > static_cast<int>(campos.size()))
    throw std::invalid_argument("a table needs fields, and its key fields among them");
  for (const auto& campo : campos) ValidaCampo(campo);

  TFormaTabela forma;
  std::vector<int> posicoes;
  for (const auto& campo : campos) {
    posicoes.push_back(forma.TamanhoRegistro);
    forma.TamanhoRegistro += TamanhoNoRegistro(campo);
  }
  // Each block keeps a 6-byte header: with 2048-byte blocks and 100-byte records, 20 records fit.
  const int cabem = (opcoes.TamanhoBloco - 6) / forma.TamanhoRegistro;
  if (cabem < 1) throw std::invalid_argument("record larger than a block");
  // RegistrosPorBloco can only lower the count, which lets a test spread few rows over many
  // blocks.
  const int porBloco = opcoes.RegistrosPorBloco > 0 ? std::min(opcoes.RegistrosPorBloco, cabem) : cabem;
  const auto ordenadas = opcoes.CamposChave > 0 ? OrdenaPelaChave(linhas, opcoes.CamposChave) : linhas;
  forma.Registros = static_cast<int>(ordenadas.size());
  // The block count rounds up: 45 records at 20 per block take 3 blocks.
  forma.Cadeia = OrdemDaCadeia((forma.Registros + porBloco - 1) / porBloco, opcoes.CadeiaForaDaOrdemFisica);
  forma.TamanhoCabecalho = TamanhoDoCabecalho(campos, opcoes);

  const bool temMemo =
      std::any_of(campos.begin(), campos.end(), [](const auto& c) { return EhMemo(c.Tipo); });
  TArquivoBlob blob;
  TContexto contexto{opcoes.PaginaCodigo, &blob};
  QByteArray blocos(static_cast<int>(forma.Cadeia.size()) * opcoes.TamanhoBloco, '\0');
  std::vector<QByteArray> chaves;  // first record of each block, in chain order
  std::vector<int> registrosPorBloco;
  // Rows go to logical positions in the chain; each block is built in turn, then copied to its
  // physical slot.
  for (int logico = 0; logico < static_cast<int>(forma.Cadeia.size()); ++logico) {
    const int fisico = forma.Cadeia[logico];
    QByteArray bloco(opcoes.TamanhoBloco, '\0');
    const int primeira = logico * porBloco;
    const int quantas = std::min(porBloco, forma.Registros - primeira);
    // The next and previous pointers name physical block numbers taken from the chain, with 0 at
    // either end.
    PoeLe16(bloco, 0, logico + 1 < static_cast<int>(forma.Cadeia.size()) ? forma.Cadeia[logico + 1] : 0);
    PoeLe16(bloco, 2, logico > 0 ? forma.Cadeia[logico - 1] : 0);
    // With 5 records of 100 bytes this is 400.
    PoeLe16(bloco, 4, (quantas - 1) * forma.TamanhoRegistro);  // offset of the last record
    for (int r = 0; r < quantas; ++r) {
      const auto& linha = ordenadas[primeira + r];
      // A row of the wrong length throws before any file is written.
      if (linha.size() != campos.size()) throw std::invalid_argument("a row must have one value per field");
      char* registro = bloco.data() + 6 + r * forma.TamanhoRegistro;
      for (size_t c = 0; c < campos.size(); ++c)
        PoeValor(registro + posicoes[c], campos[c], linha[c], contexto);
    }
    // Keys are taken before ciphering, so the index gets plain bytes.
    chaves.push_back(bloco.mid(6, forma.TamanhoRegistro));
    registrosPorBloco.push_back(quantas);
    // The physical block number, not the logical position, goes to the cipher.
    if (opcoes.Criptografar) CifraBlocoParadox(bloco, opcoes.ChaveCriptografia, fisico);
    std::memcpy(blocos.data() + (fisico - 1) * opcoes.TamanhoBloco, bloco.constData(), bloco.size());
  }
  forma.UltimoAutoincremento = contexto.UltimoAutoincremento;

  const QFileInfo info(arquivoDb);
  QDir().mkpath(info.absolutePath());
  // The header stores the bare file name as the table name.
  GravaArquivo(arquivoDb, Cabecalho(info.fileName(), campos, opcoes, forma) + blocos);
  const auto irmao = [&](const char* extensao) {
    // Sibling extensions follow the case of the table's own: "ITENS.DB" gives "ITENS.PX", and
    // "itens.db" gives "itens.px".
    const bool minusculo = info.suffix() == info.suffix().toLower();
    return info.absolutePath() + u'/' + info.completeBaseName() + '.' +
           (minusculo ? QString::fromLatin1(extensao).toLower() : QString::fromLatin1(extensao));
  };
  if (opcoes.CamposChave > 0 && !opcoes.Criptografar) {
    const QByteArray px = IndicePrimario(QFileInfo(irmao("PX")).fileName(), campos, opcoes, chaves,
                                         forma.Cadeia, registrosPorBloco);
    // IndicePrimario returns empty when its entries do not fit one block, and then no .PX is
    // written.
    if (!px.isEmpty()) GravaArquivo(irmao("PX"), px);
  }
  if (temMemo) {
    QByteArray mb = blob.Dados();
    // The blob file is ciphered whole, header block included; it only grows by 4096-byte blocks,
    // so the chunk check passes.
    if (opcoes.Criptografar) CifraBlobParadox(mb, opcoes.ChaveCriptografia);
    GravaArquivo(irmao("MB"), mb);
  }
}

qint64 PosicaoBlocoParadox(const QString& arquivoDb, int numeroBloco) {
  QFile f(arquivoDb);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + arquivoDb.toStdString());
  const QByteArray h = f.read(6);
  if (h.size() < 6) throw std::runtime_error("no Paradox header in " + arquivoDb.toStdString());
  // The header size comes from bytes 2 and 3, little-endian, and the block size from byte 5 in KB:
  // header 2048 and block byte 2 put block 3 at 2048 + 2 × 2048 = 6144.
  const int cabecalho = static_cast<std::uint8_t>(h[2]) | (static_cast<std::uint8_t>(h[3]) << 8);
  const int bloco = static_cast<std::uint8_t>(h[5]) * 1024;
  return cabecalho + static_cast<qint64>(numeroBloco - 1) * bloco;
}

void SobrescreveBytes(const QString& arquivo, qint64 posicao, const QByteArray& bytes) {
  QFile f(arquivo);
  // Opening read-write keeps the rest of the file as it was.
  if (!f.open(QIODevice::ReadWrite) || !f.seek(posicao) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + arquivo.toStdString());
}

void TruncaArquivo(const QString& arquivo, qint64 tamanho) {
  // QFile::resize can both shorten and lengthen the file.
  if (!QFile::resize(arquivo, tamanho)) throw std::runtime_error("cannot cut " + arquivo.toStdString());
}
